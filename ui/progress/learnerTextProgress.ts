import type { LearnerText } from "../dictionary/learnerText.ts";
import { learnerTextStats, type LearnerTextStats } from "../dictionary/learnerTextStats.ts";
import type { ProgressScreen } from "../shell/progressPort.ts";
import { exerciseKey, type ProgressRecord } from "./progressRecord.ts";

/** What the learner has done with one of their own texts, with the title it is listed under. */
export interface LearnerTextProgress extends LearnerTextStats {
  readonly id: string;
  readonly title: string;
  readonly exercises: number;
}

/** The learner's texts that have been practised, in the order given, each with its best results in `record`. */
export function learnerTextProgress(texts: readonly LearnerText[], record: ProgressRecord): LearnerTextProgress[] {
  const statsOf = (screen: ProgressScreen, level: string, itemId: string) => record.exercises[exerciseKey(screen, level, itemId)];
  return texts.flatMap((text) => {
    const stats = learnerTextStats(text, statsOf);
    return stats === undefined ? [] : [{ id: text.id, title: text.title, exercises: text.exercises.length, ...stats }];
  });
}
