import { describe, expect, it } from "vitest";
import { sequence } from "./fakeRandom.ts";
import { pickDifferent } from "./random.ts";

describe("pickDifferent", () => {
  it.each([
    { list: [], previous: "a", draws: [], pick: "" },
    { list: ["a"], previous: "a", draws: [], pick: "a" },
    { list: ["a", "b", "c"], previous: undefined, draws: [0.1], pick: "a" },
    { list: ["a", "b", "c"], previous: "a", draws: [0.2, 0.0, 0.99], pick: "c" },
    { list: ["a", "a", "b"], previous: "a", draws: [0.5, 0.7], pick: "b" },
    // Nothing else to draw: the loop would never end.
    { list: ["a", "a"], previous: "a", draws: [], pick: "a" },
  ])("picks $pick from $list after $previous", ({ list, previous, draws, pick }) => {
    expect(pickDifferent(list, previous, sequence(...draws))).toBe(pick);
  });
});
