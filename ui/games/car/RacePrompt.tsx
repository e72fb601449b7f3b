import type { RaceFeedback } from "./race.ts";
import { CapsLockNotice } from "../../shell/CapsLockNotice.tsx";

/** The streak earns a badge from this many keys in a row. */
const streakShownFrom = 3;

const feedbackClass: Record<RaceFeedback, string> = {
  none: "race-prompt",
  correct: "race-prompt race-prompt-correct",
  wrong: "race-prompt race-prompt-wrong",
};

export function RacePrompt({ target, feedback, streak }: { target: string; feedback: RaceFeedback; streak: number }) {
  return (
    <section className={feedbackClass[feedback]} aria-label="Prompt">
      <CapsLockNotice />
      <span className="race-prompt-label">TYPE THIS CHARACTER</span>
      <span className="race-prompt-target" data-testid="race-target" lang="pwo">
        {target}
      </span>
      <span className="race-prompt-hint">Esc = Skip Word</span>
      {streak >= streakShownFrom && <span className="race-streak-badge">{streak}x Streak!</span>}
    </section>
  );
}
