import { ChevronLeft, ChevronRight, RotateCcw, Shuffle } from "lucide-react";
import type { PracticeControls } from "./practiceControls.ts";

/** The top bar's card of the practice screen: Prev, Random, Retry, Next and the counters. */
export function PracticeNavigation({ controls }: { controls: PracticeControls | undefined }) {
  const reported = controls !== undefined;
  return (
    <div className="dict-nav-card" data-testid="practice-navigation">
      <button type="button" className="dict-nav-btn" disabled={!controls?.canPrev} onClick={controls?.goPrev}>
        <ChevronLeft size={16} aria-hidden="true" />
        Prev
      </button>
      <button
        type="button"
        className="dict-nav-btn dict-nav-btn-random"
        disabled={!reported}
        onClick={controls?.goRandom}
      >
        <Shuffle size={16} aria-hidden="true" />
        Random
      </button>
      <button type="button" className="dict-nav-btn" disabled={!reported} onClick={controls?.handleRestart}>
        <RotateCcw size={16} aria-hidden="true" />
        Retry
      </button>
      <button type="button" className="dict-nav-btn" disabled={!controls?.canNext} onClick={controls?.goNext}>
        Next
        <ChevronRight size={16} aria-hidden="true" />
      </button>
      <span className="dict-nav-counter" data-testid="practice-counter">
        <span>
          <strong>{reported ? controls.wordIndex + 1 : 0}</strong> / {controls?.totalWords ?? 0}
        </span>
        <span className="dict-nav-separator">|</span>
        <span>
          Done: <strong>{controls?.totalCompleted ?? 0}</strong>
        </span>
      </span>
    </div>
  );
}
