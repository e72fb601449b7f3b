import type { DictionaryEntry } from "../../dictionary/dictionaryEntry.ts";
import { browserKeys } from "../common/gameKeys.ts";
import { dropLastGrapheme } from "../../keyboard/graphemes.ts";
import { judgedKey } from "../../keyboard/judgedKey.ts";
import { mapKey } from "../../keyboard/mapping.ts";
import { continuesTarget } from "../../keyboard/typingStep.ts";
import { wholePercent } from "../../shell/percent.ts";
import type { FinishedItem, JudgedKey } from "../../shell/progressPort.ts";
import { drawFrom, type Random } from "../common/random.ts";
import { tickRoundClock } from "../common/roundClock.ts";
import { roundItem } from "../common/roundProgress.ts";

export type DictionaryGameDifficulty = "easy" | "medium" | "hard";

export interface DictionaryGameLevel {
  readonly label: string;
  /** Longest meaning in the pool, in code units. */
  readonly maxLen: number;
  /** Round length in seconds. */
  readonly time: number;
  readonly description: string;
}

export const dictionaryGameDifficulties: Readonly<Record<DictionaryGameDifficulty, DictionaryGameLevel>> = {
  easy: { label: "Easy", maxLen: 4, time: 90, description: "Short words (1-4 chars), 90 seconds" },
  medium: { label: "Medium", maxLen: 8, time: 75, description: "Medium words (1-8 chars), 75 seconds" },
  hard: { label: "Hard", maxLen: 999, time: 60, description: "All words, 60 seconds" },
};

/** One round of the dictionary game. */
export interface DictionaryRound {
  readonly timeLeft: number;
  readonly entry?: DictionaryEntry;
  readonly typed: string;
  readonly lastKeyCorrect: boolean;
  readonly score: number;
  readonly words: number;
  /** Characters of the completed words. */
  readonly typedChars: number;
  readonly streak: number;
  readonly bestStreak: number;
  readonly mistakes: number;
}

/** Draws after the first that may be spent avoiding `exclude`; the last draw is taken whatever it is. */
const redrawLimit = 20;

/** A uniform pick from the pool that tries not to repeat the word just left. */
export function pickWord(pool: readonly DictionaryEntry[], exclude: string | undefined, random: Random): DictionaryEntry | undefined {
  if (pool.length === 0) return undefined;
  let entry = drawFrom(pool, random);
  for (let redraws = 0; entry.meaning === exclude && redraws < redrawLimit; redraws++) entry = drawFrom(pool, random);
  return entry;
}

export function startDictionaryRound(pool: readonly DictionaryEntry[], time: number, random: Random): DictionaryRound {
  return {
    timeLeft: time,
    entry: pickWord(pool, undefined, random),
    typed: "",
    lastKeyCorrect: true,
    score: 0,
    words: 0,
    typedChars: 0,
    streak: 0,
    bestStreak: 0,
    mistakes: 0,
  };
}

export function tickDictionaryRound(round: DictionaryRound): DictionaryRound {
  return { ...round, timeLeft: tickRoundClock(round.timeLeft) };
}

/** Points for a completed word: a base, a length bonus and a streak bonus, each bonus capped at 5. */
export function wordPoints(targetLength: number, streakBefore: number): number {
  return 10 + Math.min(5, targetLength) + Math.min(5, Math.floor(streakBefore / 2));
}

/** Completed words against wrong key presses, in whole percent; 0 before either. */
export function roundAccuracy(words: number, mistakes: number): number {
  return wholePercent(words, words + mistakes);
}

/** How much of the word in hand is typed, in whole percent; 0 without a word. */
export function wordTypedPercent(round: DictionaryRound): number {
  return wholePercent(round.typed.length, round.entry?.meaning.length ?? 0);
}

/**
 * What a key-down does: "ignore" leaves the default action; "key" suppresses it and replaces the round,
 * with `completed` set when the key finished a word.
 */
export type DictionaryKeyStep =
  | { readonly kind: "ignore" }
  | { readonly kind: "key"; readonly round: DictionaryRound; readonly completed: boolean };

const ignoredKeys: ReadonlySet<string> = new Set([...browserKeys, "Shift"]);

function keyStep(round: DictionaryRound, completed = false): DictionaryKeyStep {
  return { kind: "key", round, completed };
}

export function dictionaryKeyStep(
  round: DictionaryRound,
  keyValue: string,
  composing: boolean,
  pool: readonly DictionaryEntry[],
  random: Random,
): DictionaryKeyStep {
  const { entry } = round;
  if (!entry || composing || ignoredKeys.has(keyValue)) return { kind: "ignore" };
  const target = entry.meaning;
  if (keyValue === "Escape") {
    return keyStep({ ...round, streak: 0, entry: pickWord(pool, target, random), typed: "", lastKeyCorrect: true });
  }
  if (keyValue === "Backspace") return keyStep({ ...round, typed: dropLastGrapheme(round.typed), lastKeyCorrect: true });
  const output = mapKey(keyValue);
  if (!continuesTarget(target, round.typed, output)) {
    return keyStep({ ...round, lastKeyCorrect: false, mistakes: round.mistakes + 1, streak: 0 });
  }
  const typed = round.typed + output;
  if (typed !== target) return keyStep({ ...round, typed, lastKeyCorrect: true });
  const streak = round.streak + 1;
  return keyStep(
    {
      ...round,
      typed: "",
      lastKeyCorrect: true,
      score: round.score + wordPoints(target.length, round.streak),
      words: round.words + 1,
      typedChars: round.typedChars + target.length,
      streak,
      bestStreak: Math.max(round.bestStreak, streak),
      entry: pickWord(pool, target, random),
    },
    true,
  );
}

/**
 * A key step as the learner's progress keeps it: every key the running round judges against the word,
 * Escape (a skip) and Backspace (a correction) aside; right when it made no mistake.
 */
export function dictionaryJudgedKey(before: DictionaryRound, keyValue: string, step: DictionaryKeyStep): JudgedKey | undefined {
  if (step.kind === "ignore" || !before.entry || before.timeLeft === 0) return undefined;
  if (keyValue === "Escape" || keyValue === "Backspace") return undefined;
  return judgedKey(before.entry.meaning, before.typed, keyValue, step.round.mistakes === before.mistakes);
}

/** The round as the learner's progress keeps it: the words completed and the one in hand as far as typed. */
export function dictionaryRoundItem(round: DictionaryRound, difficulty: DictionaryGameDifficulty): FinishedItem {
  const clock = { seconds: dictionaryGameDifficulties[difficulty].time, timeLeft: round.timeLeft };
  return roundItem("dictionary", difficulty, clock, round.typedChars + round.typed.length, round.score);
}
