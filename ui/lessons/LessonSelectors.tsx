import { memo } from "react";
import { exerciseOptionIndices } from "./exerciseOptions.ts";
import { isLessonChoice, lessonLevelIds, levelLabels, weakKeysLabel, weakKeysLevel, type LessonChoice } from "./lessonLevels.ts";

export interface LessonSelectorsProps {
  readonly level: LessonChoice;
  readonly exerciseCount: number;
  readonly exerciseIndex: number;
  /** Exercises the learner has finished before, marked with a check. */
  readonly finishedIndices: ReadonlySet<number>;
  readonly onLevelChange: (level: LessonChoice) => void;
  readonly onExerciseChange: (index: number) => void;
}

/**
 * Wide enough for the level's longest label with its check mark: a select sized to its options grew when a
 * finished exercise got its mark, and pushed the top bar sideways.
 */
function exerciseSelectWidth(exerciseCount: number): string {
  const longestLabel = `Exercise ${exerciseCount} \u2713`.length;
  return `calc(${longestLabel}ch + 50px)`;
}

// Memoised: a full dictionary gives a level well over a thousand exercises, and redrawing that list on
// every key press would slow typing down.
export const LessonSelectors = memo(function LessonSelectors({
  level,
  exerciseCount,
  exerciseIndex,
  finishedIndices,
  onLevelChange,
  onExerciseChange,
}: LessonSelectorsProps) {
  return (
    <>
      <label className="visually-hidden" htmlFor="learn-level-select">
        Difficulty Level
      </label>
      <select
        id="learn-level-select"
        className="modern-select"
        value={level}
        onChange={(event) => isLessonChoice(event.target.value) && onLevelChange(event.target.value)}
      >
        {lessonLevelIds.map((id) => (
          <option key={id} value={id}>
            {levelLabels[id]}
          </option>
        ))}
        <option value={weakKeysLevel}>{weakKeysLabel}</option>
      </select>
      <label className="visually-hidden" htmlFor="learn-exercise-select">
        Exercise
      </label>
      <select
        id="learn-exercise-select"
        className="modern-select"
        style={{ width: exerciseSelectWidth(exerciseCount) }}
        value={exerciseIndex}
        onChange={(event) => onExerciseChange(Number(event.target.value))}
      >
        {exerciseOptionIndices(exerciseCount, exerciseIndex).map((index) => (
          <option key={index} value={index}>
            {finishedIndices.has(index) ? `Exercise ${index + 1} \u2713` : `Exercise ${index + 1}`}
          </option>
        ))}
      </select>
    </>
  );
});
