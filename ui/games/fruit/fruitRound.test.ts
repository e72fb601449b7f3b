import { describe, expect, it } from "vitest";
import { randomSequence } from "../common/fakeRandom.ts";
import type { Random } from "../common/random.ts";
import {
  advanceFrame,
  frameRedrawsArena,
  freshFruitRound,
  fruitJudgedKey,
  fruitRoundItem,
  isRoundOver,
  isSlicingKey,
  sliceFruit,
  spawnFruit,
  tickFruitClock,
  type Fruit,
  type FruitFrameSettings,
  type FruitRound,
} from "./fruitRound.ts";
import { fruitColors, fruitSpeeds } from "./fruitTables.ts";

const noDraws: Random = () => {
  throw new Error("nothing should be drawn");
};

const settings: FruitFrameSettings = {
  characters: ["a", "b", "c", "d"],
  spawnIntervalMs: 1000,
  motionMultiplier: 1,
  arenaHeight: 400,
};

function fruit(id: number, char: string, y: number, moves: Partial<Fruit> = {}): Fruit {
  return { id, char, x: 50, y, vx: 0, vy: 0, gravity: 0.12, color: fruitColors[0], ...moves };
}

function roundWith(fruits: Fruit[], changes: Partial<FruitRound> = {}): FruitRound {
  return { ...freshFruitRound, fruits, lastFruitId: fruits.length, lastSpawnTime: 6000, ...changes };
}

describe("spawning", () => {
  it("throws a fruit up from below the arena with independent draws", () => {
    const round = spawnFruit(freshFruitRound, { ...settings, motionMultiplier: 1.25 }, randomSequence(0.5, 0.99, 0.5, 0.4, 0.5));

    expect(round.fruits).toEqual([
      expect.objectContaining({ id: 1, char: "c", color: fruitColors[7], x: 50, y: 420, vx: (0.4 - 0.5) * 1.5 * 1.25 }),
    ]);
    // A throw of middle strength at this speed: its speed and gravity in the proportion of a full-size one.
    const [{ vy, gravity }] = round.fruits as [Fruit];
    expect(vy / gravity).toBeCloseTo((-8 * 1.25) / (0.12 * 1.25));
  });

  /** Flies one fruit thrown with `strength` (0 to 1) from its throw until it falls out, step by step. */
  function flight(arenaHeight: number, motionMultiplier: number, strength: number, start: number) {
    const throwSettings = { ...settings, arenaHeight, motionMultiplier, spawnIntervalMs: 60_000 };
    let round = spawnFruit(freshFruitRound, throwSettings, randomSequence(0, 0, start, strength === 1 ? 0.9999 : strength, strength === 1 ? 0.9999 : strength));
    let [highest, leftmost, rightmost, steps] = [Infinity, Infinity, -Infinity, 0];
    while (round.fruits.length > 0) {
      const [{ x, y }] = round.fruits as [Fruit];
      [highest, leftmost, rightmost] = [Math.min(highest, y), Math.min(leftmost, x), Math.max(rightmost, x)];
      round = advanceFrame({ ...round, lastSpawnTime: 0 }, 16 * (steps + 1), 16 * steps, throwSettings, noDraws);
      steps += 1;
    }
    return { highest, leftmost, rightmost, steps };
  }

  const speeds = Object.values(fruitSpeeds).map(({ motionMultiplier }) => motionMultiplier);
  it.each([240, 280, 325, 500, 620, 900])("keeps every throw inside an arena %i px high, with time to read it", (height) => {
    for (const motion of speeds) {
      for (const strength of [0, 0.5, 1]) {
        for (const start of [0, 0.5, 0.9999]) {
          const { highest, leftmost, rightmost, steps } = flight(height, motion, strength, start);
          // A fruit is about 56 px high: its centre stays half of that and a little below the top.
          expect(highest).toBeGreaterThanOrEqual(30);
          expect([leftmost, rightmost].every((x) => x >= 10 && x <= 90)).toBe(true);
          // The weakest throw shows whole where the arena has its usual least height, and every flight
          // lasts as long as in a full-size arena.
          expect(highest).toBeLessThan(height - (height >= 280 ? 28 : 0));
          expect(steps).toBeGreaterThan(100);
        }
      }
    }
    // The strongest throw at the fastest speed uses the height.
    expect(flight(height, Math.max(...speeds), 1, 0.5).highest).toBeLessThan(60);
  });

  it("draws from the concatenated lists, so a character listed twice comes twice as often", () => {
    const characters = ["a", "b", "a"];
    const picks = [0, 0.34, 0.67].map(
      (r) => spawnFruit(freshFruitRound, { ...settings, characters }, randomSequence(r, 0, 0, 0, 0)).fruits[0]!.char,
    );

    expect(picks).toEqual(["a", "b", "a"]);
  });

  it("spawns on a round's first frame, even one sooner than the interval after the page opened, and then once the interval has passed", () => {
    const random = () => 0.5;
    const first = advanceFrame(freshFruitRound, 200, 184, settings, random);
    const early = advanceFrame(first, 1200, 1184, settings, random);
    const later = advanceFrame(early, 1201, 1200, settings, random);

    expect([first, early, later].map((round) => round.fruits.map(({ id }) => id))).toEqual([[1], [1], [1, 2]]);
    expect(later.lastSpawnTime).toBe(1201);
  });
});

describe("a frame", () => {
  it.each([
    { elapsed: 16, dt: 1 },
    { elapsed: 8, dt: 0.5 },
    { elapsed: 40, dt: 2.5 },
    { elapsed: 5000, dt: 3 },
  ])("moves a fruit by $dt steps after $elapsed ms", ({ elapsed, dt }) => {
    const round = roundWith([fruit(1, "a", 100, { x: 20, vx: 1, vy: -6 })]);

    const noSpawn = { ...settings, spawnIntervalMs: 60_000 };

    const [moved] = advanceFrame(round, 6000 + elapsed, 6000, noSpawn, noDraws).fruits;

    const vy = -6 + 0.12 * dt;
    expect(moved!.vy).toBeCloseTo(vy);
    expect(moved!.y).toBeCloseTo(100 + vy * dt);
    expect(moved!.x).toBeCloseTo(20 + dt);
  });

  it("scales gravity with the speed's motion", () => {
    const slow = spawnFruit(freshFruitRound, { ...settings, motionMultiplier: 0.72 }, () => 0.5).fruits[0]!;
    const normal = spawnFruit(freshFruitRound, settings, () => 0.5).fruits[0]!;

    expect(slow.gravity / normal.gravity).toBeCloseTo(0.72);
  });

  it("takes a life for each fruit that falls out in the same frame and breaks the combo", () => {
    const round = roundWith([fruit(1, "a", 459.9), fruit(2, "b", 300), fruit(3, "c", 459.95)], { combo: 4, lives: 5 });

    const next = advanceFrame(round, 6016, 6000, settings, noDraws);

    expect(next.fruits.map(({ id }) => id)).toEqual([2]);
    expect(next).toMatchObject({ missed: 2, lives: 3, combo: 0 });
  });

  it("keeps a fruit exactly on the loss line and never counts lives below 0", () => {
    const onLine = fruit(1, "a", 460 - 0.12, { vy: 0 });
    const falling = [fruit(2, "b", 470), fruit(3, "c", 480), fruit(4, "d", 490)];

    const next = advanceFrame(roundWith([onLine, ...falling], { lives: 2 }), 6016, 6000, settings, noDraws);

    expect(next.fruits.map(({ id }) => id)).toEqual([1]);
    expect(next).toMatchObject({ missed: 3, lives: 0 });
    expect(isRoundOver(next)).toBe(true);
  });

  it("asks for a redraw only when fruits are thrown or fall out, not when they just fly", () => {
    const flying = roundWith([fruit(1, "a", 100, { vx: 1, vy: -6 }), fruit(2, "b", 300)]);
    const cases = [
      { frame: "moves", before: flying, redraws: false },
      { frame: "throws", before: { ...flying, lastSpawnTime: 0 }, redraws: true },
      { frame: "loses", before: roundWith([fruit(1, "a", 100), fruit(2, "b", 459.95)]), redraws: true },
    ];

    const redraws = cases.map(({ before }) => frameRedrawsArena(before, advanceFrame(before, 6016, 6000, settings, () => 0.5)));

    expect(redraws).toEqual(cases.map((testCase) => testCase.redraws));
  });
});

describe("slicing", () => {
  const fruits = [fruit(1, "a", 200), fruit(2, "b", 300), fruit(3, "a", 250), fruit(4, "a", 250)];

  it("cuts the lowest fruit with the character, the earlier one of two at the same height", () => {
    const once = sliceFruit(roundWith(fruits, { combo: 2, maxCombo: 2 }), "a", 15);
    const twice = sliceFruit(once, "a", 15);

    expect(once.fruits.map(({ id }) => id)).toEqual([1, 2, 4]);
    expect(twice.fruits.map(({ id }) => id)).toEqual([1, 2]);
    expect(twice.slashes).toEqual([
      { id: 1, x: 50, y: 250, char: "a" },
      { id: 2, x: 50, y: 250, char: "a" },
    ]);
    // The third and fourth slices in a row earn 3 and 4 extra.
    expect(twice).toMatchObject({ score: 15 + 3 + 15 + 4, combo: 4, maxCombo: 4, sliced: 2 });
  });

  it("pays a combo from its third slice on, as much as the run is long, at most 10 a slice", () => {
    const field = roundWith(Array.from({ length: 14 }, (_, index) => fruit(index + 1, "a", 100)));
    const gains: number[] = [];
    let round = field;
    for (let slice = 0; slice < 14; slice += 1) {
      const next = sliceFruit(round, "a", 10);
      gains.push(next.score - round.score);
      round = next;
    }

    expect(gains).toEqual([10, 10, 13, 14, 15, 16, 17, 18, 19, 20, 20, 20, 20, 20]);
    expect(round.sliced).toBe(14);
  });

  it("leaves everything as it was when no fruit carries the text", () => {
    const round = roundWith(fruits, { combo: 3 });

    expect(sliceFruit(round, "Backspace", 10)).toBe(round);
  });
});

describe("the clock", () => {
  it("ends the round when the last second runs out", () => {
    const ticked = tickFruitClock(roundWith([], { timeLeft: 2 }));

    expect(ticked.timeLeft).toBe(1);
    expect(isRoundOver(ticked)).toBe(false);
    expect(isRoundOver(tickFruitClock(ticked))).toBe(true);
  });
});

describe("what the learner's progress keeps of a fruit round", () => {
  const ka = "\u1000"; // u
  const kha = "\u1001"; // c
  const arena = (...fruits: Fruit[]): FruitRound => ({ ...freshFruitRound, fruits });
  // Larger y is lower in the arena: kha is the lowest fruit.
  const field = arena(fruit(1, ka, 100), fruit(2, kha, 300));
  it.each([
    ["a slice of a fruit other than the lowest was aimed at it", field, "u", { pressed: "u", expected: "u", correct: true }],
    ["a miss counts against the lowest fruit", field, "I", { pressed: "I", expected: "c", correct: false }],
    ["a miss on an empty arena names no key", arena(), "u", { pressed: "u", expected: undefined, correct: false }],
    ["Escape is left alone", field, "Escape", undefined],
    ["a key name slices nothing and is not kept", field, "Enter", undefined],
  ])("%s", (_, round, keyValue, judged) => {
    expect(fruitJudgedKey(round, keyValue)).toEqual(judged);
  });

  it("counts the characters its slices typed, and the seconds its clock ran", () => {
    const sliced = sliceFruit(sliceFruit(sliceFruit(field, ka, 10), "\u106B\u1037", 10), kha, 10);
    expect(fruitRoundItem({ ...sliced, timeLeft: 12 }, "medium")).toEqual({
      screen: "fruit",
      level: "medium",
      textLength: 2,
      timeMs: 48000,
      score: 20,
    });
  });
});

describe("keys a round leaves alone", () => {
  it.each([
    { key: "Tab", judged: false },
    { key: "Escape", judged: false },
    { key: "Shift", judged: false },
    { key: "Control", judged: false },
    { key: "u", judged: true },
    { key: " ", judged: true },
    { key: "Enter", judged: true },
  ])("$key is judged: $judged", ({ key, judged }) => {
    expect(isSlicingKey(key)).toBe(judged);
  });
});
