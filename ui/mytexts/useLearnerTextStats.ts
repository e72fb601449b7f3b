import { useMemo } from "react";
import type { LearnerText } from "../dictionary/learnerText.ts";
import { learnerTextStats, type LearnerTextStats } from "../dictionary/learnerTextStats.ts";
import { learnerTextsLevel, useFinishedItems, useProgress, type ProgressScreen } from "../shell/progressPort.ts";

/** Each text's results by id, worked out again whenever an exercise of the learner's texts is finished. */
export function useLearnerTextStats(texts: readonly LearnerText[]): ReadonlyMap<string, LearnerTextStats | undefined> {
  const port = useProgress();
  // The screens that type the learner's texts; a new set of finished items comes with every new result.
  const lesson = useFinishedItems("lesson", learnerTextsLevel);
  const normal = useFinishedItems("normal", learnerTextsLevel);
  return useMemo(() => {
    const finished: Partial<Record<ProgressScreen, ReadonlySet<string>>> = { lesson, normal };
    const statsOf = (screen: ProgressScreen, level: string, itemId: string) =>
      finished[screen]?.has(itemId) === true ? port.itemStats(screen, level, itemId) : undefined;
    return new Map(texts.map((text) => [text.id, learnerTextStats(text, statsOf)]));
  }, [texts, port, lesson, normal]);
}
