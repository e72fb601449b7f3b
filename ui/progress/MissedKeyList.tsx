import { missedKeys } from "./missedKeys.ts";
import type { ProgressRecord } from "./progressRecord.ts";

const listedKeys = 8;
const listedWrongKeys = 3;

const times = (count: number) => (count === 1 ? "once" : `${count} times`);

/** The keys most often missed, each with what was pressed instead. */
export function MissedKeyList({ record }: { readonly record: ProgressRecord }) {
  const missed = missedKeys(record, listedKeys);
  return (
    <section className="progress-card" aria-labelledby="progress-missed-title">
      <h2 id="progress-missed-title" className="progress-card-title">
        Keys most often missed
      </h2>
      {missed.length === 0 ? (
        <p className="progress-empty">No missed keys yet.</p>
      ) : (
        <ul className="progress-missed" data-testid="progress-missed-keys">
          {missed.map((key) => (
            <li key={key.keyValue}>
              <span className="progress-missed-key" lang="pwo">
                {key.output}
              </span>
              <span className="progress-missed-rate">
                {key.errors} of {key.presses} wrong
              </span>
              <span className="progress-missed-instead">
                {key.instead.slice(0, listedWrongKeys).map((wrong) => (
                  <span key={wrong.typed}>{`you pressed ${wrong.typed} instead of ${key.output} ${times(wrong.count)}`}</span>
                ))}
              </span>
            </li>
          ))}
        </ul>
      )}
    </section>
  );
}
