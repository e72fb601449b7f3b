import { describe, expect, it } from "vitest";
import { charactersInPlay, spawnIntervalMs, type FruitDifficultyKey, type FruitSpeedKey } from "./fruitTables.ts";

describe("the fruit game's settings", () => {
  const intervals: Record<FruitDifficultyKey, Record<FruitSpeedKey, number>> = {
    easy: { slow: 2333, normal: 1400, fast: 1077, veryFast: 875 },
    medium: { slow: 1667, normal: 1000, fast: 769, veryFast: 625 },
    hard: { slow: 1167, normal: 700, fast: 538, veryFast: 438 },
  };

  it.each(
    Object.entries(intervals).flatMap(([difficulty, bySpeed]) =>
      Object.entries(bySpeed).map(([speed, ms]) => ({ difficulty, speed, ms })),
    ),
  )("throws a fruit every $ms ms at $difficulty, $speed", ({ difficulty, speed, ms }) => {
    expect(spawnIntervalMs(difficulty as FruitDifficultyKey, speed as FruitSpeedKey)).toBe(ms);
  });

  it("puts the pools of a difficulty one after another, repeats kept", () => {
    const pools = { easy: ["a", "b"], medium: ["a", "b"], hard: ["a", "b", "xyz"] };

    expect(charactersInPlay(pools, "easy")).toEqual(["a", "b"]);
    expect(charactersInPlay(pools, "medium")).toEqual(["a", "b", "a", "b"]);
    expect(charactersInPlay(pools, "hard")).toEqual(["a", "b", "a", "b", "a", "b", "xyz"]);
  });
});
