import { Check, Copy, Eraser } from "lucide-react";
import { memo, useEffect, useRef, useState, type ChangeEvent, type DragEvent } from "react";
import { OnScreenKeyboard } from "../../keyboard/OnScreenKeyboard.tsx";
import { useProgress } from "../../shell/progressPort.ts";
import { useElementSize } from "../../shell/useElementSize.ts";
import { useWindowDimension } from "../../shell/useWindowDimension.ts";
import { useWindowEvent } from "../../shell/useWindowEvent.ts";
import { useLatestState } from "../common/useLatestState.ts";
import { useRoundKeys } from "../common/useRoundKeys.ts";
import { announceCompletion } from "./completionToast.tsx";
import { normalKeyboardScale } from "./normalKeyboardScale.ts";
import { TargetCard } from "./TargetCard.tsx";
import { fieldEdited, freshTimedTyping, nextStep, timedJudgedKey, timedKeyStep, type TimedTyping } from "./timedTyping.ts";
import { freshTypingStats, markTimes, recordError, typingFigures, type TypingStats } from "./typingStats.ts";

const compactWindowHeight = 1080;

export interface TimedExerciseViewProps {
  readonly exercise: string;
  /** Called once, when the text is typed completely. */
  readonly onComplete: () => void;
  /** Called with the text typed so far and its figures' times after every change of it. */
  readonly onTyped: (typed: string, stats: TypingStats) => void;
  /** Reads the newest round: keys that arrive after it has ended, before this view goes, do nothing. */
  readonly isRunning: () => boolean;
}

const MemoKeyboard = memo(OnScreenKeyboard);

function useKeyboardScale(width: number, height: number): number {
  const [scale, setScale] = useState(1);
  const next = normalKeyboardScale(width, height, scale);
  if (next !== scale) setScale(next);
  return next;
}

/** Grows the field with its content up to `maxHeight`. */
function fitFieldHeight(field: HTMLTextAreaElement | null, maxHeight: number): void {
  if (!field) return;
  field.style.height = "auto";
  // The height set includes the borders, which scrollHeight leaves out; without them the field scrolls.
  const borders = field.offsetHeight - field.clientHeight;
  field.style.height = `${Math.min(field.scrollHeight + borders, maxHeight)}px`;
}

/** Dropped text was never typed, so the field takes none (a paste with Ctrl+V is the field's own edit). */
function refuseDrop(event: DragEvent<HTMLTextAreaElement>): void {
  event.preventDefault();
  event.dataTransfer.dropEffect = "none";
}

/** Typing one text against the clock, by window keys or in the text field. */
export function TimedExerciseView({ exercise, onComplete, onTyped, isRunning }: TimedExerciseViewProps) {
  const [typing, setTypingState] = useState<TimedTyping>(freshTimedTyping);
  const [stats, readStats, writeStats] = useLatestState<TypingStats>(freshTypingStats);
  const [shiftHeld, setShiftHeld] = useState(false);
  // Key events read the latest state even before React has drawn the previous one.
  const latest = useRef(typing);
  const composing = useRef(false);
  const reported = useRef(false);
  const field = useRef<HTMLTextAreaElement>(null);
  const progress = useProgress();
  const [keyboardRegion, regionSize] = useElementSize<HTMLDivElement>();
  const scale = useKeyboardScale(regionSize.width, regionSize.height);
  const compact = useWindowDimension("innerHeight") <= compactWindowHeight;
  const fieldMaxHeight = compact ? 88 : 160;
  useEffect(() => {
    // Measuring the content forces a layout; just before the next paint it costs the key press nothing and
    // the frame lays out anyway, so the field never shows at its old height.
    const frame = requestAnimationFrame(() => fitFieldHeight(field.current, fieldMaxHeight));
    return () => cancelAnimationFrame(frame);
  }, [typing.typed, fieldMaxHeight]);

  /** Every change of the typing goes through here: the figures' times, errors and the completion. */
  const setTyping = (next: TimedTyping, error = false) => {
    latest.current = next;
    setTypingState(next);
    const before = readStats();
    const nextStats = markTimes(error ? recordError(before) : before, next.typed, exercise, performance.now());
    writeStats(nextStats);
    onTyped(next.typed, nextStats);
    if (next.typed !== exercise || reported.current) return;
    reported.current = true;
    announceCompletion();
    onComplete();
  };

  useRoundKeys(true, isRunning, (event) => {
    const chord = event.ctrlKey || event.altKey || event.metaKey;
    const step = timedKeyStep(exercise, latest.current, { key: event.key, composing: composing.current, chord });
    const judged = timedJudgedKey(exercise, latest.current, event.key, step);
    if (judged) progress.keyJudged(judged);
    if (step.kind === "pass") {
      // Enter is typing here: on the button or link the mouse last used it would restart or clear the round.
      if (event.key === "Enter" && event.target !== field.current) event.preventDefault();
      return;
    }
    if (step.kind === "shift") {
      setShiftHeld(true);
      return;
    }
    event.preventDefault();
    setTyping(step.typing, step.error);
  });
  useWindowEvent("keyup", (event) => event.key === "Shift" && setShiftHeld(false));
  useWindowEvent("compositionstart", () => (composing.current = true));
  useWindowEvent("compositionend", () => (composing.current = false));

  const complete = typing.typed === exercise;

  const onFieldChange = (event: ChangeEvent<HTMLTextAreaElement>) => setTyping(fieldEdited(latest.current, event.target.value));
  const copy = () => {
    // A refused clipboard is no business of the learner's.
    navigator.clipboard?.writeText(typing.typed).catch(() => undefined);
  };
  const clear = () => {
    latest.current = freshTimedTyping;
    setTypingState(freshTimedTyping);
    writeStats(freshTypingStats);
    onTyped("", freshTypingStats);
  };

  const step = nextStep(exercise, typing);
  // The figures follow the clock: every redraw, the round's tick included, reads it afresh.
  // eslint-disable-next-line react-hooks/purity
  const figures = typingFigures(stats, typing.typed, performance.now());
  return (
    <div className={compact ? "timed-exercise timed-exercise-compact" : "timed-exercise"}>
      <TargetCard target={exercise} typed={typing.typed} step={step} figures={figures} />
      <div ref={keyboardRegion} className="timed-exercise-keyboard" role="region" aria-label="On-screen keyboard layout">
        <div className="timed-exercise-keyboard-box" style={{ transform: `scale(${scale})` }}>
          <MemoKeyboard
            currentKey={step.currentKey}
            compositeExpected={step.compositeExpected}
            compositeOnly
            shiftPressed={shiftHeld}
            highlightLeftShift={false}
            highlightRightShift={false}
          />
        </div>
      </div>
      <div className="timed-exercise-input-card">
        <div className="timed-exercise-input-head">
          <label htmlFor="input-box">Type here</label>
          <div className="timed-exercise-input-buttons">
            <button type="button" className="timed-exercise-small-button" onClick={copy}>
              <Copy size={14} aria-hidden="true" />
              Copy
            </button>
            <button type="button" className="timed-exercise-small-button" onClick={clear}>
              <Eraser size={14} aria-hidden="true" />
              Clear
            </button>
          </div>
        </div>
        <textarea
          ref={field}
          id="input-box"
          className={typing.lastKeyCorrect ? "timed-exercise-field" : "timed-exercise-field timed-exercise-field-wrong"}
          value={typing.typed}
          onChange={onFieldChange}
          onDragOver={refuseDrop}
          onDrop={refuseDrop}
          placeholder="Start typing here..."
          rows={compact ? 1 : 2}
          autoCapitalize="off"
          autoComplete="off"
          autoCorrect="off"
          spellCheck={false}
          lang="pwo"
          aria-invalid={!typing.lastKeyCorrect}
        />
        <HelpLine complete={complete} lastKeyCorrect={typing.lastKeyCorrect} />
      </div>
    </div>
  );
}

function HelpLine({ complete, lastKeyCorrect }: { complete: boolean; lastKeyCorrect: boolean }) {
  if (complete) {
    return (
      <p className="timed-exercise-help timed-exercise-help-done">
        <Check size={14} aria-hidden="true" />
        Well done! Exercise complete.
      </p>
    );
  }
  return lastKeyCorrect ? (
    <p className="timed-exercise-help">Keep typing...</p>
  ) : (
    <p className="timed-exercise-help timed-exercise-help-wrong">Wrong key - try again</p>
  );
}
