import { CheckCircle2, Keyboard } from "lucide-react";
import type { ReactNode } from "react";
import { NoLearnerTexts } from "../../dictionary/NoLearnerTexts.tsx";
import { TimedExerciseView } from "./TimedExerciseView.tsx";
import type { TypingStats } from "./typingStats.ts";

interface NormalGamePanelProps {
  readonly running: boolean;
  readonly isFinished: boolean;
  readonly statusText: string;
  readonly exercise: string;
  readonly completed: number;
  readonly roundNumber: number;
  readonly onComplete: () => void;
  readonly onTyped: (typed: string, stats: TypingStats) => void;
  readonly isRunning: () => boolean;
  /** Shown between rounds: the choice of texts. */
  readonly sourceChoice: ReactNode;
  /** The learner's own texts are chosen, and there are none. */
  readonly noTexts: boolean;
}

function statusClass(running: boolean, isFinished: boolean): string {
  if (running) return "normal-game-status normal-game-status-running";
  return isFinished ? "normal-game-status normal-game-status-finished" : "normal-game-status";
}

/** The round's status line over the exercise, or a placeholder between rounds. */
export function NormalGamePanel({
  running,
  isFinished,
  statusText,
  exercise,
  completed,
  roundNumber,
  onComplete,
  onTyped,
  isRunning,
  sourceChoice,
  noTexts,
}: NormalGamePanelProps) {
  return (
    <div className="normal-game-panel">
      <p className={statusClass(running, isFinished)}>
        {running && <span className="normal-game-status-dot animate-pulse" aria-hidden="true" />}
        {isFinished && <CheckCircle2 size={16} aria-hidden="true" />}
        {statusText}
      </p>
      {running ? (
        <TimedExerciseView key={`${roundNumber}/${completed}/${exercise}`} exercise={exercise} onComplete={onComplete} onTyped={onTyped} isRunning={isRunning} />
      ) : (
        <div className="normal-game-placeholder">
          {sourceChoice}
          {noTexts ? (
            <NoLearnerTexts />
          ) : (
            <>
              <Keyboard size={32} aria-hidden="true" />
              <p>{isFinished ? "Great session! Start a new game to practice more." : "Ready to test your speed? Hit Start Game!"}</p>
            </>
          )}
        </div>
      )}
    </div>
  );
}
