import { useLearnerTexts } from "../dictionary/useLearnerTexts.ts";
import { learnerTextProgress } from "./learnerTextProgress.ts";
import type { ProgressRecord } from "./progressRecord.ts";

/** The learner's own texts they have practised, by title; nothing while they have practised none. */
export function LearnerTextsProgressView({ record }: { readonly record: ProgressRecord }) {
  const rows = learnerTextProgress(useLearnerTexts(), record);
  if (rows.length === 0) return null;
  return (
    <section className="progress-card" aria-labelledby="progress-learner-texts-title">
      <h2 id="progress-learner-texts-title" className="progress-card-title">
        My texts
      </h2>
      <table className="progress-table" data-testid="progress-learner-texts">
        <thead>
          <tr>
            <th scope="col">Text</th>
            <th scope="col">Exercises done</th>
            <th scope="col">Best WPM</th>
            <th scope="col">Best accuracy</th>
          </tr>
        </thead>
        <tbody>
          {rows.map((row) => (
            <tr key={row.id}>
              <th scope="row" className="progress-learner-text-title">
                {row.title}
              </th>
              <td>{`${row.finishedExercises} of ${row.exercises}`}</td>
              <td>{row.bestNetWpm}</td>
              <td>{`${row.bestAccuracy}%`}</td>
            </tr>
          ))}
        </tbody>
      </table>
    </section>
  );
}
