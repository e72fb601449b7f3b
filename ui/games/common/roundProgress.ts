import type { FinishedItem, ProgressScreen } from "../../shell/progressPort.ts";
import type { GamePhase } from "./gamePhase.ts";

/** What the progress store is told after a change of a game's phase or round. */
export type RoundReport = "restarted" | "finished" | undefined;

export interface RoundWatch {
  /** The round being played, as the game numbers its rounds; undefined between rounds. */
  readonly open: number | undefined;
  readonly report: RoundReport;
}

/**
 * Follows a game's rounds for the progress store. A round opens when play starts, so keys from before it
 * count for no round; it is reported finished once, when it ends; it is given up (the attempt starts afresh)
 * when the game goes back to its menu, a new round starts during play, or the screen is left (`phase`
 * undefined).
 */
export function watchRound(open: number | undefined, phase: GamePhase | undefined, round: number): RoundWatch {
  if (phase === "playing") return { open: round, report: open === round ? undefined : "restarted" };
  if (open === undefined) return { open, report: undefined };
  return { open: undefined, report: phase === "finished" ? "finished" : "restarted" };
}

/** A round's result: its length is the seconds its clock ran, from its full time to what was left. */
export function roundItem(
  screen: ProgressScreen,
  level: string,
  clock: { readonly seconds: number; readonly timeLeft: number },
  typedChars: number,
  score: number,
): FinishedItem {
  return { screen, level, textLength: typedChars, timeMs: (clock.seconds - clock.timeLeft) * 1000, score };
}
