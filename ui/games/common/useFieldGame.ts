import { useCallback, useState } from "react";
import { flushSync } from "react-dom";
import { useProgress, type FinishedItem, type JudgedKey } from "../../shell/progressPort.ts";
import { useElementSize } from "../../shell/useElementSize.ts";
import { useWindowEvent } from "../../shell/useWindowEvent.ts";
import {
  advanceField,
  clearFeedback,
  frameRedrawsField,
  menuRound,
  startFieldRound,
  tickFieldClock,
  type FieldRound,
  type FieldRules,
  type FieldTarget,
} from "./fieldRound.ts";
import { itemPlacer, type ItemRef } from "./itemPlacer.ts";
import { useAnimationFrames } from "./useAnimationFrames.ts";
import { useInterval } from "./useInterval.ts";
import { useLatestState } from "./useLatestState.ts";
import { useRestartableTimeout } from "./useRestartableTimeout.ts";
import { useRoundKeys } from "./useRoundKeys.ts";
import { useRoundProgress } from "./useRoundProgress.ts";

export interface FieldSize {
  readonly width: number;
  readonly height: number;
}

export interface FieldGameOptions<Target extends FieldTarget> {
  /** Read on every frame, so the rules may follow the field's size and the pools in use. */
  readonly rulesFor: (field: FieldSize) => FieldRules<Target>;
  /** What a key press does to the round; undefined when the game leaves the key alone. */
  readonly keyUpdate: (keyValue: string) => ((round: FieldRound<Target>) => FieldRound<Target>) | undefined;
  /** The key press as the learner's progress keeps it, judged on the round before it; undefined when not judged. */
  readonly judgedKey: (round: FieldRound<Target>, keyValue: string) => JudgedKey | undefined;
  /** The finished round as the learner's progress keeps it. */
  readonly finishedItem: (round: FieldRound<Target>) => FinishedItem;
  /** How long the last judged key stays shown. */
  readonly feedbackMs: number;
  /** The field's size until it has been measured. */
  readonly unmeasuredField: FieldSize;
  readonly minFieldHeight: number;
}

export interface FieldGame<Target extends FieldTarget> {
  readonly round: FieldRound<Target>;
  readonly start: () => void;
  readonly backToMenu: () => void;
  readonly shiftLatched: boolean;
  readonly shiftHeld: boolean;
  readonly toggleShift: () => void;
  /** Attach to the play field so its size is followed while it is shown. */
  readonly attachField: (element: HTMLDivElement | null) => void;
  readonly fieldSize: FieldSize;
  /** For the element that shows the target with this id: frames move it there without a render. */
  readonly targetRef: (id: number) => ItemRef;
}

/** Spawning happens beyond the right edge even in a narrow window. */
const narrowestField = 640;

/** A target stands with its horizontal centre at its x and its top at its y. */
function placeFieldTarget(element: HTMLElement, target: FieldTarget): void {
  element.style.transform = `translate(${target.x}px, ${target.y}px) translateX(-50%)`;
}

/**
 * Runs a round of a moving-target game: the frame loop, the one-second clock, the window's key events and
 * the feedback delay, all while playing only. Every change goes through one latest state, so a key press
 * never works on a round that a frame has already replaced. A frame that only moves targets renders
 * nothing: it writes their places straight to their elements.
 */
export function useFieldGame<Target extends FieldTarget>(options: FieldGameOptions<Target>): FieldGame<Target> {
  const [round, read, write, keep] = useLatestState(menuRound<Target>());
  const [placer] = useState(() => itemPlacer(() => read().targets, placeFieldTarget));
  const [shiftLatched, setShiftLatched] = useState(false);
  const [shiftHeld, setShiftHeld] = useState(false);
  const { restart: restartFeedback, cancel: cancelFeedback } = useRestartableTimeout();
  const [attachField, measured] = useElementSize<HTMLDivElement>();
  const playing = round.phase === "playing";
  const progress = useProgress();
  useRoundProgress(round.phase, 0, () => options.finishedItem(read()));

  const update = useCallback(
    (change: (round: FieldRound<Target>) => FieldRound<Target>) => {
      const before = read();
      const next = change(before);
      if (next !== before) write(next);
    },
    [read, write],
  );

  const fieldSize: FieldSize =
    measured.width === 0 && measured.height === 0
      ? options.unmeasuredField
      : {
          width: Math.max(narrowestField, Math.round(measured.width)),
          height: Math.max(options.minFieldHeight, Math.round(measured.height)),
        };

  useAnimationFrames((frameTime, previousFrameTime) => {
    const before = read();
    const after = advanceField(before, frameTime, previousFrameTime, options.rulesFor(fieldSize));
    if (after === before) return;
    // Rendered within the frame, so new targets show up at this frame's places.
    if (frameRedrawsField(before, after)) flushSync(() => write(after));
    else keep(after);
    placer.placeAll(after.targets);
  }, playing);
  useInterval(() => update(tickFieldClock), 1000, playing);
  useRoundKeys(
    playing,
    () => read().phase === "playing",
    (event) => {
      if (event.key === "Shift") {
        setShiftHeld(true);
        return;
      }
      const change = options.keyUpdate(event.key);
      if (!change) return;
      event.preventDefault();
      const judged = options.judgedKey(read(), event.key);
      if (judged) progress.keyJudged(judged);
      update(change);
      restartFeedback(() => update(clearFeedback), options.feedbackMs);
    },
  );
  useWindowEvent("keyup", (event) => event.key === "Shift" && setShiftHeld(false), playing);

  const start = useCallback(() => {
    cancelFeedback();
    setShiftHeld(false);
    setShiftLatched(false);
    update(() => startFieldRound());
  }, [cancelFeedback, update]);
  const backToMenu = useCallback(() => update((before) => ({ ...before, phase: "menu" })), [update]);
  const toggleShift = useCallback(() => setShiftLatched((latched) => !latched), []);

  return {
    round,
    start,
    backToMenu,
    shiftLatched,
    shiftHeld,
    toggleShift,
    attachField,
    fieldSize,
    targetRef: placer.refFor,
  };
}
