import type { LearnerText } from "../dictionary/learnerText.ts";
import { learnerTextsLevel, progressItemId, type ProgressScreen } from "../shell/progressPort.ts";
import { exerciseKey, type ExerciseStats, type ProgressRecord } from "./progressRecord.ts";

/** The screens that type the learner's own texts and keep them exercise by exercise. */
const practisingScreens: readonly ProgressScreen[] = ["lesson", "normal"];

/** What the learner has done with one of their own texts. */
export interface LearnerTextProgress {
  readonly id: string;
  readonly title: string;
  readonly exercises: number;
  /** Exercises finished at least once on any screen. */
  readonly finishedExercises: number;
  readonly bestNetWpm: number;
  readonly bestAccuracy: number;
  /** When an exercise of it was last finished. */
  readonly last: number;
}

function statsOf(record: ProgressRecord, exercise: string): ExerciseStats[] {
  const id = progressItemId(exercise);
  return practisingScreens.flatMap((screen) => record.exercises[exerciseKey(screen, learnerTextsLevel, id)] ?? []);
}

/** The learner's texts that have been practised, in the order given, each with its best results. */
export function learnerTextProgress(texts: readonly LearnerText[], record: ProgressRecord): LearnerTextProgress[] {
  return texts.flatMap((text) => {
    const perExercise = text.exercises.map((exercise) => statsOf(record, exercise));
    const all = perExercise.flat();
    if (all.length === 0) return [];
    return [
      {
        id: text.id,
        title: text.title,
        exercises: text.exercises.length,
        finishedExercises: perExercise.filter((stats) => stats.length > 0).length,
        bestNetWpm: Math.max(...all.map((stats) => stats.bestNetWpm)),
        bestAccuracy: Math.max(...all.map((stats) => stats.bestAccuracy)),
        last: Math.max(...all.map((stats) => stats.last)),
      },
    ];
  });
}
