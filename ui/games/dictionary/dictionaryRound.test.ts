import { describe, expect, it } from "vitest";
import { entriesWithMeanings } from "../../dictionary/testEntries.ts";
import type { Random } from "../common/random.ts";
import {
  dictionaryJudgedKey,
  dictionaryKeyStep,
  dictionaryRoundItem,
  pickWord,
  roundAccuracy,
  wordTypedPercent,
  startDictionaryRound,
  wordPoints,
  type DictionaryRound,
} from "./dictionaryRound.ts";

const ka = "\u1000"; // "u"
const kha = "\u1001"; // "c"
const pool = entriesWithMeanings(ka + kha, kha, "\u101C\u102E\u106B" + ka); // the last starts with Shift+L's output

function draws(...numbers: number[]): Random {
  let next = 0;
  return () => numbers[next++] ?? 0;
}

function playing(overrides: Partial<DictionaryRound> = {}): DictionaryRound {
  return { ...startDictionaryRound(pool, 90, draws(0)), ...overrides };
}

function press(round: DictionaryRound, keys: string[], random: Random = draws(0.5)): DictionaryRound {
  return keys.reduce((current, key) => {
    const step = dictionaryKeyStep(current, key, false, pool, random);
    return step.kind === "key" ? step.round : current;
  }, round);
}

describe("points for a completed word", () => {
  it.each([
    { length: 2, streak: 0, points: 12 },
    { length: 7, streak: 4, points: 17 },
    { length: 30, streak: 10, points: 20 },
    { length: 30, streak: 15, points: 20 },
  ])("a $length-unit word at streak $streak scores $points", ({ length, streak, points }) => {
    expect(wordPoints(length, streak)).toBe(points);
  });

  it("adds them when the last key completes the word, then moves on", () => {
    const round = press(playing({ streak: 4, bestStreak: 4 }), ["u", "c"]);
    expect(round).toMatchObject({ score: 14, words: 1, streak: 5, bestStreak: 5, typed: "" });
    expect(round.entry?.meaning).toBe(kha);
  });
});

describe("keys during a round", () => {
  it("accepts a several-character output only where the word continues with all of it", () => {
    expect(press(playing({ entry: pool[2] }), ["L"]).typed).toBe("\u101C\u102E\u106B");
    expect(press(playing(), ["L"])).toMatchObject({ typed: "", mistakes: 1, lastKeyCorrect: false });
  });

  it.each([
    { case: "a wrong key costs the streak and counts a mistake", keys: ["u", "q"], typed: ka, streak: 0, mistakes: 1, score: 0 },
    { case: "Enter maps to its name and is a mistake", keys: ["Enter"], typed: "", streak: 0, mistakes: 1, score: 0 },
    { case: "Backspace keeps the streak", keys: ["u", "Backspace"], typed: "", streak: 6, mistakes: 0, score: 0 },
    { case: "Escape skips the word and ends the streak at no cost", keys: ["u", "Escape"], typed: "", streak: 0, mistakes: 0, score: 0 },
  ])("$case", ({ keys, typed, streak, mistakes, score }) => {
    expect(press(playing({ streak: 6 }), keys)).toMatchObject({ typed, streak, mistakes, score, lastKeyCorrect: keys.at(-1) !== "q" && keys.at(-1) !== "Enter" });
  });

  it("leaves modifiers, Tab and composition alone", () => {
    for (const key of ["Shift", "Control", "Alt", "Meta", "Tab"]) {
      expect(dictionaryKeyStep(playing(), key, false, pool, draws())).toEqual({ kind: "ignore" });
    }
    expect(dictionaryKeyStep(playing(), "u", true, pool, draws())).toEqual({ kind: "ignore" });
  });

  it("responds to no key in a round without words", () => {
    const empty = startDictionaryRound([], 60, draws());
    expect(empty.entry).toBeUndefined();
    expect(dictionaryKeyStep(empty, "u", false, [], draws())).toEqual({ kind: "ignore" });
  });
});

describe("pickWord", () => {
  it("draws again while it hits the word to leave", () => {
    expect(pickWord(pool, ka + kha, draws(0, 0, 0.5))?.meaning).toBe(kha);
  });

  it("takes the 21st draw even when it is the word to leave", () => {
    const sameMeaning = entriesWithMeanings(ka, ka, kha);
    const drawn: number[] = [];
    const random = () => {
      drawn.push(0);
      return 0.4; // always the second record, whose meaning is the excluded one
    };
    expect(pickWord(sameMeaning, ka, random)).toBe(sameMeaning[1]);
    expect(drawn).toHaveLength(21);
  });

  it("gives nothing from an empty pool", () => {
    expect(pickWord([], undefined, draws())).toBeUndefined();
  });
});

it.each([
  { words: 0, mistakes: 0, accuracy: 0 },
  { words: 3, mistakes: 1, accuracy: 75 },
  { words: 0, mistakes: 4, accuracy: 0 },
  { words: 2, mistakes: 1, accuracy: 67 },
  { words: 23, mistakes: 17, accuracy: 58 }, // 57.5, which floats put just below the half
])("accuracy of $words words against $mistakes mistakes is $accuracy %", ({ words, mistakes, accuracy }) => {
  expect(roundAccuracy(words, mistakes)).toBe(accuracy);
});

describe("what the learner's progress keeps of a dictionary round", () => {
  const onKaKha = playing({ entry: pool[0]!, typed: ka });
  it.each([
    ["the next character's key", onKaKha, "c", { pressed: "c", expected: "c", correct: true }],
    ["a wrong key", onKaKha, "u", { pressed: "u", expected: "c", correct: false }],
    ["Backspace corrects and is not judged", onKaKha, "Backspace", undefined],
    ["Escape skips and is not judged", onKaKha, "Escape", undefined],
    ["Shift is ignored", onKaKha, "Shift", undefined],
    ["a key after the clock ran out", { ...onKaKha, timeLeft: 0 }, "c", undefined],
  ])("%s", (_, round, keyValue, judged) => {
    const step = dictionaryKeyStep(round, keyValue, false, pool, draws(0.5));
    expect(dictionaryJudgedKey(round, keyValue, step)).toEqual(judged);
  });

  it("counts the completed words and the word in hand as far as typed", () => {
    const round = press(playing({ entry: pool[0]! }), ["u", "c", "u"], draws(0));
    expect(round).toMatchObject({ words: 1, typed: ka });
    expect(dictionaryRoundItem({ ...round, timeLeft: 0 }, "medium")).toEqual({
      screen: "dictionary",
      level: "medium",
      textLength: 3,
      timeMs: 75000,
      score: round.score,
    });
  });
});

it.each([
  { typed: 0, length: 3, percent: 0 },
  { typed: 1, length: 3, percent: 33 },
  { typed: 23, length: 40, percent: 58 }, // 57.5, which floats put just below the half
])("the word bar shows $typed of $length code units as $percent %", ({ typed, length, percent }) => {
  const word = entriesWithMeanings(ka.repeat(length))[0]!;
  expect(wordTypedPercent(playing({ entry: word, typed: ka.repeat(typed) }))).toBe(percent);
});
