import { memo } from "react";
import type { NextStep } from "./timedTyping.ts";
import { typedPercent, type TypingFigures } from "./typingStats.ts";
import { CapsLockNotice } from "../../shell/CapsLockNotice.tsx";

interface Run {
  readonly text: string;
  readonly correct: boolean;
  readonly start: number;
}

/** The typed part of the target as runs of right and wrong positions, compared code unit by code unit. */
function typedRuns(target: string, typed: string): Run[] {
  const runs: Run[] = [];
  const end = Math.min(typed.length, target.length);
  for (let position = 0; position < end; position++) {
    const correct = typed[position] === target[position];
    const last = runs[runs.length - 1];
    if (last && last.correct === correct) runs[runs.length - 1] = { ...last, text: last.text + target[position] };
    else runs.push({ text: target[position]!, correct, start: position });
  }
  return runs;
}

interface TargetTextProps {
  readonly target: string;
  readonly typed: string;
  readonly highlighted: string;
  readonly restStart: number;
}

const TargetText = memo(function TargetText({ target, typed, highlighted, restStart }: TargetTextProps) {
  return (
    <p className="timed-exercise-target" data-testid="normal-target" lang="pwo">
      {typedRuns(target, typed).map(({ text, correct, start }) => (
        <span key={start} className={correct ? "timed-char-correct" : "timed-char-wrong"}>
          {text}
        </span>
      ))}
      {typed !== target && <span className="timed-char-highlight">{highlighted}</span>}
      <span className="timed-char-rest">{target.slice(restStart)}</span>
    </p>
  );
});

/** The text to copy with the running figures and how far along it is. */
export function TargetCard({ target, typed, step, figures }: { target: string; typed: string; step: NextStep; figures: TypingFigures }) {
  const percent = typedPercent(typed, target);
  const done = typed === target;
  return (
    <section className="timed-exercise-card">
      <CapsLockNotice />
      <div className="timed-exercise-card-head">
        <span className="timed-exercise-card-title">
          <span className="timed-exercise-dot animate-pulse" aria-hidden="true" />
          Target Text
        </span>
        <span className="timed-exercise-figures" data-testid="normal-figures">
          <span>{figures.grossWPM} WPM</span>
          <span>{figures.accuracy}%</span>
          <span>{figures.errors} errors</span>
        </span>
      </div>
      <TargetText target={target} typed={typed} highlighted={step.highlighted} restStart={step.restStart} />
      <div className="timed-exercise-progress">
        <div className="timed-exercise-progress-track" role="progressbar" aria-label="Text typed" aria-valuemin={0} aria-valuemax={100} aria-valuenow={percent}>
          <div
            className={done ? "timed-exercise-progress-bar timed-exercise-progress-done" : "timed-exercise-progress-bar"}
            style={{ width: `${percent}%` }}
          />
        </div>
        <span className="timed-exercise-progress-value">{percent}%</span>
      </div>
    </section>
  );
}
