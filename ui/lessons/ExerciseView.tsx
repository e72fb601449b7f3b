import { memo, useEffect, useState } from "react";
import { nextExpectedUnit } from "../keyboard/composite.ts";
import { ScaledKeyboard } from "../keyboard/ScaledKeyboard.tsx";
import { freshTypingState, progressPercent } from "../keyboard/typingStep.ts";
import { TypingMessage } from "../keyboard/TypingMessage.tsx";
import { useTypingKeys } from "../keyboard/useTypingKeys.ts";
import { wordCardClass } from "../keyboard/wordCardClass.ts";
import { useElementSize, type ElementSize } from "../shell/useElementSize.ts";
import { useWindowDimension } from "../shell/useWindowDimension.ts";
import { ExerciseText } from "./ExerciseText.tsx";
import { lessonKeyboardScale, longExerciseLength } from "./keyboardScale.ts";
import { CapsLockNotice } from "../shell/CapsLockNotice.tsx";

export interface ExerciseViewProps {
  readonly text: string;
  /** The level's last exercise: Enter and Esc lead nowhere once it is done. */
  readonly isLast: boolean;
  readonly onProgress: (progress: number, completed: boolean) => void;
  readonly onNext: () => void;
}

const lastExerciseHint = "That was this level's last exercise: choose another level above.";

function useLessonKeyboardScale(area: ElementSize, textLength: number): number {
  const windowInnerHeight = useWindowDimension("innerHeight");
  const [scale, setScale] = useState(1);
  const next = lessonKeyboardScale({
    areaWidth: area.width,
    areaHeight: area.height,
    windowInnerHeight,
    textLength,
    currentScale: scale,
  });
  if (next !== scale) setScale(next);
  return next;
}

/**
 * Typing of one exercise: the text card and the on-screen keyboard, driven by window key events. Memoised:
 * the progress it reports redraws the top bar, and that need not draw the exercise a second time.
 */
export const ExerciseView = memo(function ExerciseView({ text, isLast, onProgress, onNext }: ExerciseViewProps) {
  const [state, setState] = useState(freshTypingState);
  const [keyboardArea, keyboardAreaSize] = useElementSize<HTMLDivElement>();
  const scale = useLessonKeyboardScale(keyboardAreaSize, text.length);

  const progress = progressPercent(text, state.typed);
  useEffect(() => onProgress(progress, state.completed), [onProgress, progress, state.completed]);

  const shiftHeld = useTypingKeys(text, state, { onType: setState, onNext }, text !== "");

  const textClass = text.length > longExerciseLength ? "lesson-target lesson-target-long" : "lesson-target";
  return (
    <div className="lesson-exercise">
      <div className={wordCardClass(state)} data-testid="exercise-card">
        <CapsLockNotice />
        <div className={`dict-target ${textClass}`}>
          <span className="dict-target-label lesson-target-label">Type this text</span>
          <ExerciseText text={text} typed={state.typed} />
        </div>
        <TypingMessage
          target={text}
          typing={state}
          nextItem="exercise"
          lastItemHint={isLast ? lastExerciseHint : undefined}
        />
      </div>
      <div className="lesson-keyboard-area" role="region" aria-label="On-screen keyboard layout">
        <div ref={keyboardArea} className="lesson-keyboard-fit">
          <ScaledKeyboard
            scale={scale}
            currentKey={state.completed ? undefined : nextExpectedUnit(text, state.typed)}
            shiftPressed={shiftHeld}
          />
        </div>
      </div>
    </div>
  );
});
