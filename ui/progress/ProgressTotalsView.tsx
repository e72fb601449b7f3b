import type { ProgressRecord } from "./progressRecord.ts";
import { progressTotals, screenNames } from "./progressTotals.ts";

function duration(ms: number): string {
  const minutes = Math.round(ms / 60000);
  return minutes < 60 ? `${minutes} min` : `${Math.floor(minutes / 60)} h ${minutes % 60} min`;
}

/** Time typed, keys and what was finished on each screen with its best speed. */
export function ProgressTotalsView({ record }: { readonly record: ProgressRecord }) {
  const totals = progressTotals(record);
  return (
    <section className="progress-card" aria-labelledby="progress-totals-title">
      <h2 id="progress-totals-title" className="progress-card-title">
        Totals
      </h2>
      <div className="progress-stats">
        <div className="progress-stat">
          <span className="stat-label">Time typed</span>
          <span className="stat-value">{duration(totals.timeMs)}</span>
        </div>
        <div className="progress-stat">
          <span className="stat-label">Keys</span>
          <span className="stat-value">{totals.keys}</span>
        </div>
      </div>
      {totals.screens.length > 0 && (
        <table className="progress-table">
          <thead>
            <tr>
              <th scope="col">Screen</th>
              <th scope="col">Finished</th>
              <th scope="col">Best WPM</th>
            </tr>
          </thead>
          <tbody>
            {totals.screens.map((row) => (
              <tr key={row.screen}>
                <th scope="row">{screenNames[row.screen]}</th>
                <td>{row.finished}</td>
                <td>{row.bestNetWpm}</td>
              </tr>
            ))}
          </tbody>
        </table>
      )}
    </section>
  );
}
