import { describe, expect, it } from "vitest";
import { keyOutputsOfBothLayers, unshiftedKeyOutputs } from "./keyOutputCandidates.ts";
import { keyOutputsFoundInMeanings, selectBirdPools, selectFruitPools, selectRacePools } from "./keyOutputPools.ts";
import { entriesWithMeanings } from "./testEntries.ts";

const ka = "\u1000"; // "u"
const person = "\u1066"; // "a"
const na = "\u1014"; // "e"
const medialYa = "\u103B"; // "s"
const vowelI = "\u102D"; // "d"
const dotBelow = "\u1037"; // "h"
const pha = "\u1016"; // "z"
const graveOutput = "\u1016\u103B\u102D\u1069\u1037"; // grave accent
const backslashOutput = "\u1014\u102E\u106A"; // backslash
const toneE = "\u106B"; // Shift+E
const toneEWithDot = "\u106B\u1037"; // Shift+I

const meanings = entriesWithMeanings(` ${ka}${person} `, `${graveOutput} ${backslashOutput}`, toneEWithDot, "", "   ");

describe("key outputs that the dictionary uses", () => {
  it("lists what each key types, leaving out keys that type their own character", () => {
    expect(unshiftedKeyOutputs).toHaveLength(43);
    expect(keyOutputsOfBothLayers).toHaveLength(77);
    expect(unshiftedKeyOutputs).toContain("?");
    expect(keyOutputsOfBothLayers).toEqual(expect.arrayContaining(["?", "/", "\u2019", "\u201D"]));
    for (const own of ["-", "=", ",", ".", "!", "<"]) expect(keyOutputsOfBothLayers).not.toContain(own);
  });

  it("collects candidates in order of discovery: meanings in file order, candidates in key order", () => {
    expect(keyOutputsFoundInMeanings(meanings, unshiftedKeyOutputs)).toEqual([
      ka, person, graveOutput, na, backslashOutput, medialYa, vowelI, dotBelow, pha,
    ]);
  });
});

describe("character pools by length", () => {
  const builtin = { beginner: ["b"], easy: ["e"], medium: ["m"], hard: ["h"] };
  const singles = [ka, person, na, medialYa, vowelI, dotBelow, pha];

  it("gives the fruit game single characters for easy and medium and everything for hard", () => {
    expect(selectFruitPools(meanings, builtin)).toEqual({
      easy: singles,
      medium: singles,
      hard: [ka, person, graveOutput, na, backslashOutput, medialYa, vowelI, dotBelow, pha],
    });
  });

  it("gives the car race outputs of two or three code units for medium", () => {
    const pools = selectRacePools(meanings, builtin);

    expect(pools.beginner).toEqual(singles);
    expect(pools.easy).toEqual(singles);
    expect(pools.medium).toEqual([backslashOutput]);
    expect(pools.hard).toHaveLength(9);
  });

  it("lets a level the dictionary leaves empty keep its built-in pool", () => {
    expect(selectRacePools(entriesWithMeanings(ka), builtin)).toEqual({
      beginner: [ka],
      easy: [ka],
      medium: ["m"],
      hard: [ka],
    });
    expect(selectFruitPools([], builtin)).toEqual({ easy: ["e"], medium: ["m"], hard: ["h"] });
  });

  it("looks for the bird game's own key list, shifted outputs included", () => {
    const pools = selectBirdPools(entriesWithMeanings(toneEWithDot), keyOutputsOfBothLayers, builtin);

    expect(pools).toEqual({
      easy: [toneE, dotBelow],
      medium: [toneE, toneEWithDot, dotBelow],
      hard: [toneE, toneEWithDot, dotBelow],
    });
  });
});
