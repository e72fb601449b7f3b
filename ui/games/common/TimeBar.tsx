import "./games.css";
import { timeBarLevel } from "./roundClock.ts";

/**
 * The 6 px bar of the time left; its width follows the clock over 1 s, linearly. A game sets its own
 * colour above 30 % through the custom property `--time-bar-plenty`.
 */
export function TimeBar({ percent }: { percent: number }) {
  return (
    <div className="game-time-track">
      <div
        className={`game-time-bar game-time-bar-${timeBarLevel(percent)}`}
        style={{ width: `${percent}%` }}
        data-testid="time-bar"
      />
    </div>
  );
}
