import { describe, expect, it } from "vitest";
import { tokenizeWord } from "../../dictionary/seaWords.ts";
import { advanceField, fieldRoundItem, roundResultTitle, startFieldRound, tickFieldClock } from "../common/fieldRound.ts";
import { randomSequence } from "../common/fakeRandom.ts";
import {
  seaDifficulties,
  seaJudgedKey,
  seaKeyUpdate,
  seaRules,
  seaStatus,
  spawnCreature,
  typableTokens,
  wordListMessage,
  type SeaCreature,
  type SeaRound,
} from "./seaRules.ts";

const ka = "\u1000"; // u
const kha = "\u1001"; // c
const toneEWithDot = "\u106B\u1037"; // Shift+I, one key
const easy = seaDifficulties[0]!;
const field = { width: 1000, height: 300 };

function creature(id: number, tokens: string[], x: number, progress = 0): SeaCreature {
  return { id, word: tokens.join(""), tokens, progress, x, y: 20, speed: 60, colorIndex: 0, variant: "fish" };
}

function roundWith(...creatures: SeaCreature[]): SeaRound {
  return { ...startFieldRound<SeaCreature>(), targets: creatures, spawnedCount: creatures.length };
}

function press(round: SeaRound, ...keyValues: string[]): SeaRound {
  return keyValues.reduce((before, keyValue) => seaKeyUpdate(keyValue)?.(before) ?? before, round);
}

describe("splitting sea words", () => {
  it("takes a two-unit output as one token, typed with its one key", () => {
    expect(tokenizeWord(`${ka}${toneEWithDot}`, typableTokens)).toEqual([ka, toneEWithDot]);

    const round = roundWith(creature(1, [ka, toneEWithDot], 300));
    expect(press(round, "u", "E").targets[0]).toMatchObject({ progress: 1 });
    expect(press(round, "u", "I").targets).toEqual([]);
  });

  it('puts "?" and "/" among the tokens but no key that types its own character', () => {
    expect(typableTokens).toHaveLength(77);
    expect(typableTokens).toEqual(expect.arrayContaining(["?", "/"]));
    expect(typableTokens).not.toContain("-");
    expect(typableTokens[0]).toBe("\u1016\u103B\u102D\u1069\u1037");
  });
});

describe("typing sea words", () => {
  it("scores 27 for a first word of 2 tokens: 3 for the first token, 24 for the last", () => {
    const after = press(roundWith(creature(1, [ka, kha], 300)), "u", "c");

    expect(after).toMatchObject({ score: 27, combo: 1, bestCombo: 1, targets: [] });
    expect(after.feedback).toEqual({ keyToken: "c", mappedToken: kha, matched: true });
  });

  it("advances any animal whose next token is typed, leftmost first, without a mistake", () => {
    const round = roundWith(creature(1, [ka, ka], 100), creature(2, [kha, ka], 400), creature(3, [kha, ka], 300));

    const after = press(round, "c");

    expect(after.targets.map((c) => c.progress)).toEqual([0, 0, 1]);
    expect(after).toMatchObject({ mistakes: 0, score: 3 });
    expect(seaStatus(after)).toMatchObject({ nextTargetToken: ka, nextTargetWord: ka + ka });
  });

  it("ends the run on a key that matches no next token, even with words half typed", () => {
    const round = press(roundWith(creature(1, [ka], 100), creature(2, [ka, kha], 200)), "u", "u", "q");

    expect(round).toMatchObject({ combo: 0, bestCombo: 1, mistakes: 1 });
    expect(round.targets[0]).toMatchObject({ id: 2, progress: 1 });
    expect(round.feedback).toMatchObject({ keyToken: "q", matched: false });
  });

  it("gives up the leftmost animal for one heart on Escape, and does nothing on an empty field", () => {
    const round = roundWith(creature(1, [ka, kha], 400), creature(2, [ka, kha], 200, 1));

    const skipped = press(round, "u", "Escape");

    expect(skipped.targets.map((c) => c.id)).toEqual([1]);
    expect(skipped).toMatchObject({ lives: 4, missed: 1, combo: 0 });
    expect(skipped.feedback).toEqual({ keyToken: "esc", mappedToken: "skip", matched: false });
    const empty = roundWith();
    expect(press(empty, "Escape")).toBe(empty);
  });

  it("reads Game Over when the last heart goes with the last second", () => {
    const round: SeaRound = { ...roundWith(creature(1, [ka, kha], 200)), lives: 1, timeLeft: 1 };

    const over = tickFieldClock(press(round, "Escape"));

    expect(over).toMatchObject({ phase: "finished", lives: 0 });
    expect(roundResultTitle(over.lives)).toBe("Game Over!");
  });
});

describe("the sea field", () => {
  const words = [
    { word: ka + ka, tokens: [ka, ka] },
    { word: kha + kha, tokens: [kha, kha] },
  ];

  it("spawns beyond the right edge with a word other than the target's", () => {
    const spawned = spawnCreature(3, [creature(1, [ka, ka], 50)], words, easy, field, randomSequence(0.2, 0.9, 0.5, 0.5, 0.5, 0.7));

    expect(spawned).toEqual({
      id: 3,
      word: kha + kha,
      tokens: [kha, kha],
      progress: 0,
      x: 1132,
      y: 14 + 0.5 * (148 - 14),
      speed: 70,
      colorIndex: 2,
      variant: "jelly",
    });
  });

  it("loses a heart for every animal that swims out in one frame", () => {
    const rules = seaRules(easy, words, field, randomSequence(0, 0, 0, 0, 0));
    const round = roundWith(creature(1, [ka], -127.1), creature(2, [ka], -129), creature(3, [ka], 100));

    const after = advanceField(round, 2000, 1950, rules);

    expect(after.targets.map((c) => c.id)).toEqual([3, 4]);
    expect(after).toMatchObject({ lives: 3, missed: 2 });
  });

  it.each([
    [{ status: "loading" } as const, undefined],
    [{ status: "failed", httpStatus: 404 } as const, "Failed to load words (404)"],
    [{ status: "failed", reason: "Failed to fetch" } as const, "Failed to fetch"],
    [{ status: "failed" } as const, "Failed to load words"],
    [{ status: "loaded", pool: [] } as const, "No typable Lumbrasa words found in dictionary data."],
    [{ status: "loaded", pool: words } as const, undefined],
  ])("says %j about the word list as %j", (load, message) => {
    expect(wordListMessage(load)).toBe(message);
  });
});

describe("what the learner's progress keeps of a sea round", () => {
  // The target is the leftmost animal, waiting for kha; another one waits for ka.
  const field = roundWith(creature(1, [ka, kha], 100, 1), creature(2, [ka], 300));
  it.each([
    ["a token that advances another animal was aimed at it", field, "u", { pressed: "u", expected: "u", correct: true }],
    ["the target's next token", field, "c", { pressed: "c", expected: "c", correct: true }],
    ["a miss counts against the target's next token", field, "I", { pressed: "I", expected: "c", correct: false }],
    ["a two-unit token is expected from its one key", roundWith(creature(1, [toneEWithDot], 100)), "u", { pressed: "u", expected: "I", correct: false }],
    ["a miss in empty water names no key", roundWith(), "u", { pressed: "u", expected: undefined, correct: false }],
    ["Escape gives an animal up and is not judged", field, "Escape", undefined],
    ["Tab is left alone", field, "Tab", undefined],
  ])("%s", (_, round, keyValue, judged) => {
    expect(seaJudgedKey(round, keyValue)).toEqual(judged);
  });

  it("counts every token typed, finished words or not, and the seconds its clock ran", () => {
    const round = roundWith(creature(1, [ka, toneEWithDot], 100), creature(2, [kha, ka], 300));
    const after = { ...press(round, "u", "I", "c", "Escape"), timeLeft: 0 };
    expect(fieldRoundItem("underwater", "easy", after)).toEqual({
      screen: "underwater",
      level: "easy",
      textLength: 4,
      timeMs: 60000,
      score: after.score,
    });
  });
});
