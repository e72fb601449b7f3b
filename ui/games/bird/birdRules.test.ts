import { describe, expect, it } from "vitest";
import {
  advanceField,
  fieldRoundItem,
  frameRedrawsField,
  roundResultTitle,
  startFieldRound,
  tickFieldClock,
} from "../common/fieldRound.ts";
import { randomSequence } from "../common/fakeRandom.ts";
import {
  balloonColours,
  birdDifficulties,
  birdJudgedKey,
  birdKeyUpdate,
  birdRules,
  birdStatus,
  spawnBird,
  type BirdRound,
  type FlyingBird,
} from "./birdRules.ts";

const easy = birdDifficulties[0]!;
const field = { width: 1000, height: 300 };

function bird(id: number, char: string, x: number, speed = 100): FlyingBird {
  return { id, char, x, y: 20, speed, color: balloonColours[0]! };
}

function roundWith(...birds: FlyingBird[]): BirdRound {
  return { ...startFieldRound<FlyingBird>(), targets: birds, spawnedCount: birds.length };
}

function press(round: BirdRound, ...keyValues: string[]): BirdRound {
  return keyValues.reduce((before, keyValue) => birdKeyUpdate(keyValue)?.(before) ?? before, round);
}

describe("hitting birds", () => {
  it("removes the leftmost bird with the typed character, also one not yet in view", () => {
    const round = roundWith(bird(1, "\u1000", 1200), bird(2, "\u1001", 300), bird(3, "\u1000", 1100));

    const after = press(round, "u");

    expect(after.targets.map((b) => b.id)).toEqual([1, 2]);
    expect(after.feedback).toEqual({ keyToken: "u", mappedChar: "\u1000", matched: true });
  });

  it("takes the earlier bird when two with the character stand level", () => {
    const after = press(roundWith(bird(1, "\u1000", 500), bird(2, "\u1000", 500)), "u");
    expect(after.targets.map((b) => b.id)).toEqual([2]);
  });

  it("scores 10, 12, 14 ... and 30 from the 11th hit of a run on", () => {
    const birds = Array.from({ length: 13 }, (_, index) => bird(index + 1, "\u1000", 100 + index));
    const scores: number[] = [];
    let round = roundWith(...birds);
    for (let hit = 0; hit < 13; hit += 1) {
      round = press(round, "u");
      scores.push(round.score);
    }
    const points = scores.map((score, index) => score - (scores[index - 1] ?? 0));

    expect(points).toEqual([10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 30, 30]);
    expect(round.bestCombo).toBe(13);
  });

  it("counts a key that hits no bird as a mistake and ends the run", () => {
    const round = press(roundWith(bird(1, "\u1000", 100), bird(2, "\u1000", 200)), "u", "!");

    expect(round).toMatchObject({ combo: 0, bestCombo: 1, mistakes: 1, score: 10 });
    expect(round.feedback).toEqual({ keyToken: "1", mappedChar: "!", matched: false });
    expect(round.targets).toHaveLength(1);
  });

  it.each(["Escape", "Tab", "Control", "Backspace", "Enter", "ArrowLeft"])("leaves %s alone", (keyValue) => {
    expect(birdKeyUpdate(keyValue)).toBeUndefined();
  });

  it("judges Space as a key that hits nothing", () => {
    expect(press(roundWith(bird(1, "\u1000", 100)), " ")).toMatchObject({ mistakes: 1, combo: 0 });
  });
});

describe("the bird field", () => {
  it("spawns beyond the right edge with a character other than the target's", () => {
    const spawned = spawnBird(4, [bird(1, "a", 50)], ["a", "b"], easy, field, randomSequence(0.1, 0.7, 0.5, 0.5, 0.99));

    expect(spawned).toEqual({ id: 4, char: "b", x: 1090, y: 8 + 0.5 * (124 - 8), speed: 82.5, color: balloonColours[5] });
  });

  it("spawns on the first frame, moves by at most 0.1 s per frame and loses a heart per bird that gets away", () => {
    const rules = birdRules(easy, ["a", "b"], field, randomSequence(0, 0, 0, 0));
    let round = roundWith(bird(1, "a", -103, 100), bird(2, "b", -105, 100), bird(3, "a", 200, 100));

    round = advanceField(round, 5000, 1000, rules);

    expect(round.targets.map((b) => [b.id, b.x])).toEqual([
      [3, 190],
      [4, 1090 - 70 * 0.1],
    ]);
    expect(round).toMatchObject({ lives: 3, missed: 2, combo: 0, lastSpawnAt: 5000, phase: "playing" });
  });

  it("spawns on a round's first frame sooner than the spawn interval after the page opened", () => {
    const rules = birdRules(easy, ["a", "b"], field, randomSequence(0, 0, 0, 0));

    expect(advanceField(startFieldRound<FlyingBird>(), 200, 184, rules).targets.map((b) => b.id)).toEqual([1]);
  });

  it("ends on the last heart as Game Over and on the last second with hearts left as Time Up", () => {
    const rules = birdRules(easy, ["a"], field, randomSequence());
    const round: BirdRound = { ...roundWith(bird(1, "a", -111, 100)), lives: 1, timeLeft: 1, lastSpawnAt: 900 };

    const lastHeartFirst = tickFieldClock(advanceField(round, 1000, 984, rules));
    const lastSecondFirst = advanceField(tickFieldClock(round), 1000, 984, rules);

    expect(birdStatus(lastHeartFirst)).toMatchObject({ gameState: "finished", lives: 0, missedBirds: 1 });
    expect(roundResultTitle(lastHeartFirst.lives)).toBe("Game Over!");
    expect(lastSecondFirst).toMatchObject({ phase: "finished", timeLeft: 0, lives: 1 });
    expect(roundResultTitle(lastSecondFirst.lives)).toBe("Time Up!");
  });

  it.each([
    { frame: "only moves the birds", birds: [bird(1, "a", 300, 100), bird(2, "b", 600, 100)], redraws: false },
    { frame: "lets a bird get away", birds: [bird(1, "a", -111, 100), bird(2, "b", 600, 100)], redraws: true },
    { frame: "lets a fast bird overtake the leftmost", birds: [bird(1, "a", 300, 10), bird(2, "b", 305, 200)], redraws: true },
  ])("asks for a redraw of the field when a frame $frame: $redraws", ({ birds, redraws }) => {
    const rules = birdRules(easy, ["a", "b"], field, randomSequence());
    const round: BirdRound = { ...roundWith(...birds), lastSpawnAt: 4500 };

    expect(frameRedrawsField(round, advanceField(round, 5000, 4900, rules))).toBe(redraws);
  });

  it("asks for a redraw when a bird is spawned", () => {
    const rules = birdRules(easy, ["a", "b"], field, () => 0.5);
    const round = roundWith(bird(1, "a", 300, 100));

    expect(frameRedrawsField(round, advanceField(round, 5000, 4984, rules))).toBe(true);
  });
});

describe("what the learner's progress keeps of a bird round", () => {
  const ka = "\u1000"; // u
  const kha = "\u1001"; // c
  const field = roundWith(bird(1, ka, 500), bird(2, kha, 100));
  it.each([
    ["a hit on a bird that is not the leftmost was aimed at it", field, "u", { pressed: "u", expected: "u", correct: true }],
    ["a miss counts against the leftmost bird", roundWith(bird(1, kha, 100)), "u", { pressed: "u", expected: "c", correct: false }],
    ["a miss on an empty sky names no key", roundWith(), "u", { pressed: "u", expected: undefined, correct: false }],
    ["Escape is left alone", field, "Escape", undefined],
    ["a key name types nothing", field, "Enter", undefined],
  ])("%s", (_, round, keyValue, judged) => {
    expect(birdJudgedKey(round, keyValue)).toEqual(judged);
  });

  it("counts the characters its hits typed, and the seconds its clock ran", () => {
    const hard = roundWith(bird(1, "\u106B\u1037", 100), bird(2, ka, 200));
    const after = { ...press(hard, "I", "u", "c"), timeLeft: 45 };
    expect(fieldRoundItem("bird", "hard", after)).toEqual({
      screen: "bird",
      level: "hard",
      textLength: 3,
      timeMs: 15000,
      score: after.score,
    });
  });
});
