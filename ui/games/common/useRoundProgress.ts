import { useEffect, useRef } from "react";
import { useProgress, type FinishedItem } from "../../shell/progressPort.ts";
import type { GamePhase } from "./gamePhase.ts";
import { watchRound } from "./roundProgress.ts";

/**
 * Tells the learner's progress store about a game's rounds (`watchRound`): `finishedItem` is read once,
 * when a round ends. `round` tells apart a round started during another.
 */
export function useRoundProgress(phase: GamePhase, round: number, finishedItem: () => FinishedItem): void {
  const progress = useProgress();
  const open = useRef<number | undefined>(undefined);
  // After every render: repeated runs in the same phase and round change nothing.
  useEffect(() => {
    const watch = watchRound(open.current, phase, round);
    open.current = watch.open;
    if (watch.report === "finished") progress.finished(finishedItem());
    else if (watch.report === "restarted") progress.restarted();
  });
  useEffect(
    () => () => {
      const watch = watchRound(open.current, undefined, 0);
      open.current = watch.open;
      if (watch.report !== undefined) progress.restarted();
    },
    [progress],
  );
}
