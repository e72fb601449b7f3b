import { learnerTextsLevel, type FinishedItem } from "../../shell/progressPort.ts";
import type { GamePhase } from "../common/gamePhase.ts";
import { pickDifferent, type Random } from "../common/random.ts";
import { roundSeconds, tickRoundClock } from "../common/roundClock.ts";
import { roundItem } from "../common/roundProgress.ts";
import { grossWpmOf, type TextTyping } from "./typingStats.ts";

/** One 60-second round of the copying game. */
export interface NormalRound {
  readonly running: boolean;
  readonly timeLeft: number;
  readonly score: number;
  readonly completed: number;
  /** What the texts completed added up to. */
  readonly typedChars: number;
  readonly typedCharacters: number;
  readonly typingMs: number;
  readonly exercise: string;
  /** Counts rounds started, so a new round always gets a fresh exercise view. */
  readonly roundNumber: number;
}

export const pointsPerText = 10;

const nothingTyped = { typedChars: 0, typedCharacters: 0, typingMs: 0 };

export function idleRound(pool: readonly string[]): NormalRound {
  return { running: false, timeLeft: roundSeconds, score: 0, completed: 0, ...nothingTyped, exercise: pool[0] ?? "", roundNumber: 0 };
}

/** Every press of the round button starts over, also during a round. */
export function startRound(round: NormalRound, pool: readonly string[], random: Random): NormalRound {
  return {
    running: true,
    timeLeft: roundSeconds,
    score: 0,
    completed: 0,
    ...nothingTyped,
    exercise: pickDifferent(pool, undefined, random),
    roundNumber: round.roundNumber + 1,
  };
}

export function tickRound(round: NormalRound): NormalRound {
  const timeLeft = tickRoundClock(round.timeLeft);
  return { ...round, timeLeft, running: timeLeft > 0 };
}

/** A completed text, as `text` typed it, scores only while the round runs, and the next text differs from it. */
export function completeExercise(round: NormalRound, pool: readonly string[], random: Random, text: TextTyping): NormalRound {
  if (!round.running) return round;
  return {
    ...round,
    score: round.score + pointsPerText,
    completed: round.completed + 1,
    typedChars: round.typedChars + text.length,
    typedCharacters: round.typedCharacters + text.characters,
    typingMs: round.typingMs + text.typingMs,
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

export function normalPhase(round: NormalRound): GamePhase {
  if (round.running) return "playing";
  return isRoundFinished(round) ? "finished" : "menu";
}

/** The game has one kind of round; the progress store keeps it under this level. */
export const normalGameLevel = "timed";

/**
 * The round as the learner's progress keeps it: one result for the whole minute, the texts completed and
 * what was typed of the text it ended on (`inHand`). Texts are not kept one by one: the round is the item.
 * Its speed is the one the texts showed, over the time spent typing them.
 */
export function normalRoundItem(round: NormalRound, inHand: TextTyping): FinishedItem {
  const clock = { seconds: roundSeconds, timeLeft: round.timeLeft };
  const item = roundItem("normal", normalGameLevel, clock, round.typedChars + inHand.length, round.score);
  const characters = round.typedCharacters + inHand.characters;
  return { ...item, wpm: characters === 0 ? 0 : grossWpmOf(characters, round.typingMs + inHand.typingMs) };
}

/**
 * A text of the learner's own, completed in a round: kept like a lesson's exercise, on its own, so its best
 * speed is found again under its title. Rounds on the learner's texts are kept only as these.
 */
export function learnerTextItem(exercise: string, typing: TextTyping): FinishedItem {
  return {
    screen: "normal",
    level: learnerTextsLevel,
    item: exercise,
    textLength: typing.length,
    timeMs: typing.typingMs,
    wpm: typing.characters === 0 ? 0 : grossWpmOf(typing.characters, typing.typingMs),
  };
}

export function roundStatusText(round: NormalRound): string {
  if (round.running) return "Type the highlighted text as fast as possible.";
  if (round.timeLeft === 0) return "Round finished! Check your results above.";
  return "Press Start Game to begin a 60-second challenge.";
}
