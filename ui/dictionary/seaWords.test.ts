import { describe, expect, it } from "vitest";
import { keyOutputsOfBothLayers } from "./keyOutputCandidates.ts";
import { longestFirst, selectSeaWords, tokenizeWord } from "./seaWords.ts";
import { entriesWithMeanings } from "./testEntries.ts";

const typableTokens = longestFirst(keyOutputsOfBothLayers);
const ka = "\u1000";
const toneEWithDot = "\u106B\u1037";

describe("splitting words into key outputs", () => {
  it.each([
    ["takes the longest output that fits", `${ka}${toneEWithDot}`, [ka, toneEWithDot]],
    ["drops a word with a space", `${ka} ${ka}`, undefined],
    ["drops a word with a character no key types", `${ka}[.]`, undefined],
    ["drops a word with the asat", `${ka}\u103A`, undefined],
  ])("%s", (_, word, tokens) => {
    expect(tokenizeWord(word, typableTokens)).toEqual(tokens);
  });

  it("orders outputs longest first and keeps the order of equal lengths", () => {
    expect(longestFirst(["a", "bcd", "e", "fg"])).toEqual(["bcd", "fg", "a", "e"]);
  });
});

describe("underwater words", () => {
  it("keeps distinct trimmed meanings of 2 to 9 tokens, in file order", () => {
    const entries = entriesWithMeanings(ka, ka.repeat(2), ` ${ka.repeat(9)} `, ka.repeat(10), ka.repeat(9), "", `${ka}[.]`);

    expect(selectSeaWords(entries, typableTokens)).toEqual([
      { word: ka.repeat(2), tokens: [ka, ka] },
      { word: ka.repeat(9), tokens: Array<string>(9).fill(ka) },
    ]);
  });
});
