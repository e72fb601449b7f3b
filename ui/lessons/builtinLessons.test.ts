import { describe, expect, it } from "vitest";
import { builtinLessons } from "./builtinLessons.ts";
import { codePointLength } from "./lessonCatalogue.ts";
import { lessonLevelIds } from "./lessonLevels.ts";

describe("built-in lessons", () => {
  it("holds four exercises per level", () => {
    for (const level of lessonLevelIds) expect(builtinLessons[level]).toHaveLength(4);
  });

  it.each([
    ["beginner", [49, 59, 69, 78]],
    ["intermediate", [81, 78, 82, 68]],
  ] as const)("gives the %s drills their exact lengths in code points", (level, lengths) => {
    expect(builtinLessons[level].map(codePointLength)).toEqual(lengths);
  });

  // Each passage opens with a fixed phrase and ends on a whole word close to its set length.
  it.each([
    ["advanced", 0, "\u1000\u100A\u102E\u1014\u1036\u1063\u103A\u1011\u102E\u1063\u103A\u101E\u102E \u1000\u1032\u1011\u102E\u1063\u103A\u1021\u1002\u1037\u1062\u103A", 180],
    ["advanced", 1, "\u1016\u1032\u101C\u1062 \u1010\u1062\u103A\u1015\u1065\u103A\u1015\u1014\u102E\u1063\u103A", 200],
    ["advanced", 2, "\u1000\u100A\u102E\u1000\u101C\u102F\u1065\u103A\u1005\u1037\u1062\u103A\u1000\u102E\u1038 \u1000\u103D\u1062\u103A\u101D\u1032\u1012\u1063\u103A\u1010\u1062\u103A\u1006\u1062\u1000\u1010\u102E\u1062\u103A\u1010\u1000\u1010\u102E\u1062\u103A", 117],
    ["advanced", 3, "\u1016\u1032\u101C\u1062 \u1014\u1036\u1063\u103A\u1010\u1014\u1036\u1063\u103A\u1021\u1001\u102E\u1063\u103A", 154],
    ["expert", 0, "\u1000\u100A\u102E\u1000\u101C\u102F\u1065\u103A\u1001\u102D\u1063\u103A\u1014\u1062\u103A\u1010\u1016\u1063\u103A \u1012\u103A\u101E\u102D\u1038\u1000\u100A\u102E\u1000\u101C\u102F\u1065\u103A\u1000\u1012\u102D\u1038\u1014\u1037\u1062\u103A\u1018\u1063\u103A\u101D\u1032", 171],
    ["expert", 1, "\u1000\u100A\u102E\u1000\u101C\u102F\u1065\u103A\u1001\u102D\u1063\u103A\u1014\u1062\u103A\u1010\u1016\u1063\u103A \u1010\u1062\u1063\u103A\u1015\u102E\u1063\u103A\u1010\u1032\u101E\u1000\u102D\u1038\u101D\u1032", 141],
    ["expert", 2, "\u1016\u1032\u1014\u1037\u1063\u103A\u1021\u1006\u1062\u1000\u1010\u102E\u1062\u103A \u1000\u100A\u102E\u1016\u102D\u1010\u1016\u1063\u103A", 120],
    ["expert", 3, "\u1000\u100A\u102E\u1000\u101C\u102F\u1065\u103A\u1000\u1012\u1032\u1000\u1012\u1032\u1021\u1018\u1062\u1063\u103A\u1005\u1062\u1064 \u1019\u1064\u1018\u1063\u103A\u1012\u102D\u101D\u1032", 155],
  ] as const)("opens %s passage %i with its phrase and ends near its length", (level, index, opening, length) => {
    const passage = builtinLessons[level][index]!;

    expect(passage.startsWith(`${opening} `)).toBe(true);
    expect(Math.abs(codePointLength(passage) - length)).toBeLessThanOrEqual(3);
    expect(passage.split(" ").every((word) => word !== "")).toBe(true);
  });
});
