import { wholePercent } from "../../shell/percent.ts";

/** The games' round length, and the length of every round that has no table of its own. */
export const roundSeconds = 60;

/**
 * One tick of a round's one-second clock: the time left after it. A round whose clock reads 1 or less
 * ends at 0 on this tick.
 */
export function tickRoundClock(timeLeft: number): number {
  return timeLeft <= 1 ? 0 : timeLeft - 1;
}

/** The time bar's width in whole percent of the round. */
export function timeBarPercent(timeLeft: number, totalSeconds: number): number {
  return wholePercent(timeLeft, totalSeconds);
}

/** The time bar's colour: the game's own above 30 %, amber above 10 %, red below. */
export type TimeBarLevel = "plenty" | "low" | "critical";

export function timeBarLevel(percent: number): TimeBarLevel {
  if (percent > 30) return "plenty";
  return percent > 10 ? "low" : "critical";
}

/**
 * How many even steps the time bar takes to cover a change of its width over its 1 s: one per eighth of a
 * percent, under a pixel at the default window size, so the steps look like a smooth slide; at most one a
 * frame. A slide drawn on every frame would keep the window repainting, and a key's changes would then
 * wait for the frame in flight.
 */
export function timeBarSteps(changePercent: number): number {
  return Math.min(60, Math.max(1, Math.round(Math.abs(changePercent) * 8)));
}

/** The time figure turns red in the last ten seconds. */
export function isTimeRunningOut(timeLeft: number): boolean {
  return timeLeft <= 10;
}
