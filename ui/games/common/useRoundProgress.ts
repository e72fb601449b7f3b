import { useEffect, useRef } from "react";
import { useProgress, type FinishedItem } from "../../shell/progressPort.ts";
import type { GamePhase } from "./gamePhase.ts";
import { watchRound } from "./roundProgress.ts";

/**
 * Tells the learner's progress store about a game's rounds (`watchRound`): `finishedItem` is read once,
 * when a round ends; undefined when the game kept the round's texts one by one, and the round's own keys
 * after the last of them count for nothing. `round` tells apart a round started during another.
 */
export function useRoundProgress(phase: GamePhase, round: number, finishedItem: () => FinishedItem | undefined): void {
  const progress = useProgress();
  const open = useRef<number | undefined>(undefined);
  // After every render: repeated runs in the same phase and round change nothing.
  useEffect(() => {
    const watch = watchRound(open.current, phase, round);
    open.current = watch.open;
    const finished = watch.report === "finished" ? finishedItem() : undefined;
    if (finished !== undefined) progress.finished(finished);
    else if (watch.report !== undefined) progress.restarted();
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
