import { learnerTextsLevel, progressItemId, type ItemStats, type ProgressScreen } from "../shell/progressPort.ts";
import type { LearnerText } from "./learnerText.ts";

/** The screens that type the learner's own texts, each keeping them exercise by exercise. */
export const learnerTextScreens: readonly ProgressScreen[] = ["lesson", "normal"];

/** What the learner has done with one of their texts, on every screen that types it. */
export interface LearnerTextStats {
  /** Exercises finished at least once. */
  readonly finishedExercises: number;
  readonly bestNetWpm: number;
  readonly bestAccuracy: number;
  /** When an exercise of it was last finished, in ms since 1970. */
  readonly last: number;
}

type StatsOf = (screen: ProgressScreen, level: string, itemId: string) => ItemStats | undefined;

/** The progress ids of a text's exercises, worked out once per list: the store keeps a text's list while the text stays. */
const idsByExercises = new WeakMap<readonly string[], readonly string[]>();
function exerciseIds(exercises: readonly string[]): readonly string[] {
  let ids = idsByExercises.get(exercises);
  if (ids === undefined) {
    ids = exercises.map(progressItemId);
    idsByExercises.set(exercises, ids);
  }
  return ids;
}

/** The text's results as `statsOf` (the progress store's) keeps them; undefined for a text never practised. */
export function learnerTextStats(text: LearnerText, statsOf: StatsOf): LearnerTextStats | undefined {
  const perExercise = exerciseIds(text.exercises).map((id) =>
    learnerTextScreens.flatMap((screen) => statsOf(screen, learnerTextsLevel, id) ?? []),
  );
  const all = perExercise.flat();
  if (all.length === 0) return undefined;
  return {
    finishedExercises: perExercise.filter((stats) => stats.length > 0).length,
    bestNetWpm: Math.max(...all.map((stats) => stats.bestNetWpm)),
    bestAccuracy: Math.max(...all.map((stats) => stats.bestAccuracy)),
    last: Math.max(...all.map((stats) => stats.last)),
  };
}
