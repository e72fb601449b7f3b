import { useState } from "react";
import "./games.css";
import { timeBarLevel, timeBarSteps } from "./roundClock.ts";

/**
 * The 6 px bar of the time left; its width follows the clock over 1 s, in even steps too small to see.
 * A game sets its own colour above 30 % through the custom property `--time-bar-plenty`.
 */
export function TimeBar({ percent }: { percent: number }) {
  // The steps belong to the change that starts the slide, so they are kept until the width changes again.
  const [slide, setSlide] = useState({ percent, steps: 1 });
  if (slide.percent !== percent) setSlide({ percent, steps: timeBarSteps(percent - slide.percent) });
  return (
    <div className="game-time-track">
      <div
        className={`game-time-bar game-time-bar-${timeBarLevel(percent)}`}
        style={{ width: `${percent}%`, transitionTimingFunction: `steps(${slide.steps})` }}
        data-testid="time-bar"
      />
    </div>
  );
}
