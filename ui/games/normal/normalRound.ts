import { pickDifferent, type Random } from "../common/random.ts";
import { roundSeconds, tickRoundClock } from "../common/roundClock.ts";

/** One 60-second round of the copying game. */
export interface NormalRound {
  readonly running: boolean;
  readonly timeLeft: number;
  readonly score: number;
  readonly completed: number;
  readonly exercise: string;
  /** Counts rounds started, so a new round always gets a fresh exercise view. */
  readonly roundNumber: number;
}

export const pointsPerText = 10;

export function idleRound(pool: readonly string[]): NormalRound {
  return { running: false, timeLeft: roundSeconds, score: 0, completed: 0, exercise: pool[0] ?? "", roundNumber: 0 };
}

/** Every press of the round button starts over, also during a round. */
export function startRound(round: NormalRound, pool: readonly string[], random: Random): NormalRound {
  return {
    running: true,
    timeLeft: roundSeconds,
    score: 0,
    completed: 0,
    exercise: pickDifferent(pool, undefined, random),
    roundNumber: round.roundNumber + 1,
  };
}

export function tickRound(round: NormalRound): NormalRound {
  const timeLeft = tickRoundClock(round.timeLeft);
  return { ...round, timeLeft, running: timeLeft > 0 };
}

/** A completed text scores only while the round runs, and the next text differs from it. */
export function completeExercise(round: NormalRound, pool: readonly string[], random: Random): NormalRound {
  if (!round.running) return round;
  return {
    ...round,
    score: round.score + pointsPerText,
    completed: round.completed + 1,
    exercise: pickDifferent(pool, round.exercise, random),
  };
}

/** Newly arrived texts take over at once, also in the middle of a round. */
export function receiveTexts(round: NormalRound, pool: readonly string[]): NormalRound {
  return { ...round, exercise: pool[0] ?? round.exercise };
}

export function isRoundFinished(round: NormalRound): boolean {
  return round.timeLeft === 0 && !round.running;
}

export function roundStatusText(round: NormalRound): string {
  if (round.running) return "Type the highlighted text as fast as possible.";
  if (round.timeLeft === 0) return "Round finished! Check your results above.";
  return "Press Start Game to begin a 60-second challenge.";
}
