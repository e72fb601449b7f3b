import { memo } from "react";
import { exerciseOptionIndices } from "./exerciseOptions.ts";
import {
  isLessonChoice,
  lessonLevelIds,
  levelLabels,
  myTextsLabel,
  myTextsLevel,
  weakKeysLabel,
  weakKeysLevel,
  type LessonChoice,
} from "./lessonLevels.ts";

export interface LessonSelectorsProps {
  readonly level: LessonChoice;
  readonly exerciseCount: number;
  readonly exerciseIndex: number;
  /** Names of the exercises where "Exercise 1", "Exercise 2", ... would not say which is which. */
  readonly exerciseLabels?: readonly string[];
  /** Exercises the learner has finished before, marked with a check. */
  readonly finishedIndices: ReadonlySet<number>;
  readonly onLevelChange: (level: LessonChoice) => void;
  readonly onExerciseChange: (index: number) => void;
}

/**
 * Named exercises longer than this are cut short in the closed selector (the open list shows them whole): as
 * wide as a catalogue level's widest, "Exercise 1474", so the top bar keeps its one row.
 */
const widestLabel = 13;

function exerciseLabel(index: number, labels: readonly string[] | undefined): string {
  return labels?.[index] ?? `Exercise ${index + 1}`;
}

/**
 * Wide enough for the level's longest label with its check mark: a select sized to its options grew when a
 * finished exercise got its mark, and pushed the top bar sideways.
 */
function exerciseSelectWidth(exerciseCount: number, labels: readonly string[] | undefined): string {
  const longest = labels === undefined ? `Exercise ${exerciseCount}`.length : Math.max(0, ...labels.map((label) => label.length));
  return `calc(${Math.min(longest, widestLabel) + 2}ch + 50px)`;
}

// Memoised: a full dictionary gives a level well over a thousand exercises, and redrawing that list on
// every key press would slow typing down.
export const LessonSelectors = memo(function LessonSelectors({
  level,
  exerciseCount,
  exerciseIndex,
  exerciseLabels,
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
        <option value={myTextsLevel}>{myTextsLabel}</option>
      </select>
      <label className="visually-hidden" htmlFor="learn-exercise-select">
        Exercise
      </label>
      <select
        id="learn-exercise-select"
        className="modern-select"
        style={{ width: exerciseSelectWidth(exerciseCount, exerciseLabels) }}
        value={exerciseIndex}
        onChange={(event) => onExerciseChange(Number(event.target.value))}
      >
        {exerciseOptionIndices(exerciseCount, exerciseIndex).map((index) => (
          <option key={index} value={index}>
            {finishedIndices.has(index) ? `${exerciseLabel(index, exerciseLabels)} \u2713` : exerciseLabel(index, exerciseLabels)}
          </option>
        ))}
      </select>
    </>
  );
});
