import { memo, useEffect, useState } from "react";
import { nextExpectedUnit } from "../keyboard/composite.ts";
import { OnScreenKeyboard } from "../keyboard/OnScreenKeyboard.tsx";
import { freshTypingState, progressPercent } from "../keyboard/typingStep.ts";
import { useTypingKeys } from "../keyboard/useTypingKeys.ts";
import { CompletionMessage } from "../shell/CompletionMessage.tsx";
import { useElementSize } from "../shell/useElementSize.ts";
import { wordCardClass } from "../keyboard/wordCardClass.ts";
import { useWindowDimension } from "../shell/useWindowDimension.ts";
import { ExerciseText } from "./ExerciseText.tsx";
import { lessonKeyboardBox, lessonKeyboardScale, longExerciseLength } from "./keyboardScale.ts";

export interface ExerciseViewProps {
  readonly text: string;
  readonly onProgress: (progress: number, completed: boolean) => void;
  readonly onNext: () => void;
}

function useLessonKeyboardScale(areaWidth: number, textLength: number): number {
  const windowInnerHeight = useWindowDimension("innerHeight");
  const [scale, setScale] = useState(1);
  const next = lessonKeyboardScale({ areaWidth, windowInnerHeight, textLength, currentScale: scale });
  if (next !== scale) setScale(next);
  return next;
}

/**
 * Typing of one exercise: the text card and the on-screen keyboard, driven by window key events. Memoised:
 * the progress it reports redraws the top bar, and that need not draw the exercise a second time.
 */
export const ExerciseView = memo(function ExerciseView({ text, onProgress, onNext }: ExerciseViewProps) {
  const [state, setState] = useState(freshTypingState);
  const [keyboardArea, keyboardAreaSize] = useElementSize<HTMLDivElement>();
  const scale = useLessonKeyboardScale(keyboardAreaSize.width, text.length);

  const progress = progressPercent(text, state.typed);
  useEffect(() => onProgress(progress, state.completed), [onProgress, progress, state.completed]);

  const shiftHeld = useTypingKeys(text, state, { onType: setState, onNext }, text !== "");

  const textClass = text.length > longExerciseLength ? "lesson-target lesson-target-long" : "lesson-target";
  return (
    <div className="lesson-exercise">
      <div className={wordCardClass(state)} data-testid="exercise-card">
        <div className={`dict-target ${textClass}`}>
          <span className="dict-target-label lesson-target-label">Type this text</span>
          <ExerciseText text={text} typed={state.typed} />
        </div>
        {state.completed && <CompletionMessage nextItem="exercise" />}
        {!state.lastKeyCorrect && !state.completed && <p className="dict-error-msg">Wrong key - try again</p>}
      </div>
      <div
        ref={keyboardArea}
        className="lesson-keyboard-area"
        role="region"
        aria-label="On-screen keyboard layout"
        style={{ height: Math.ceil(lessonKeyboardBox.height * scale) }}
      >
        <div className="lesson-keyboard-box" style={{ transform: `scale(${scale})` }}>
          <OnScreenKeyboard
            currentKey={state.completed ? undefined : nextExpectedUnit(text, state.typed)}
            shiftPressed={shiftHeld}
          />
        </div>
      </div>
    </div>
  );
});
