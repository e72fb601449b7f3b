import { useEffect, useRef, useState } from "react";
import { useProgress } from "../shell/progressPort.ts";
import { keepTypingKeyFromControls } from "../shell/typingKeyGuard.ts";
import { useTypingRest } from "../shell/useTypingRest.ts";
import { useWindowEvent } from "../shell/useWindowEvent.ts";
import { judgedKey } from "./judgedKey.ts";
import { typingStep, type TypingState } from "./typingStep.ts";

export interface TypingKeyHandlers {
  /** A typing key changed the state: the text grew, shrank or the key was wrong. */
  readonly onType: (state: TypingState) => void;
  /** Enter or Escape on a finished text. */
  readonly onNext: () => void;
}

/**
 * Window key events for typing `target`: key-downs become typing steps, while an input method composes
 * they are ignored. Endless effects hold still while keys come (`useTypingRest`). Returns whether a Shift key
 * is held. Listens only while `active`; meanwhile a typing key never presses the control that has the focus,
 * also once the text is done. A text left half typed is given up, so its keys do not count towards
 * the next screen's first result.
 */
export function useTypingKeys(target: string, typing: TypingState, handlers: TypingKeyHandlers, active: boolean): boolean {
  const [shiftHeld, setShiftHeld] = useState(false);
  const composing = useRef(false);
  useTypingRest(active);
  const progress = useProgress();
  useEffect(() => () => progress.restarted(), [progress]);
  useWindowEvent(
    "keydown",
    (event) => {
      if (!composing.current) keepTypingKeyFromControls(event);
      const step = typingStep(target, typing, event.key, composing.current);
      if (step.kind === "ignore") return;
      if (step.kind === "shift") {
        setShiftHeld(true);
        return;
      }
      event.preventDefault();
      if (step.kind === "next") handlers.onNext();
      else {
        if (event.key !== "Backspace") progress.keyJudged(judgedKey(target, typing.typed, event.key, step.state.lastKeyCorrect));
        handlers.onType(step.state);
      }
    },
    active,
  );
  useWindowEvent("keyup", (event) => event.key === "Shift" && setShiftHeld(false), active);
  useWindowEvent("compositionstart", () => (composing.current = true), active);
  useWindowEvent("compositionend", () => (composing.current = false), active);
  return shiftHeld;
}
