import { describe, expect, it } from "vitest";
import { selectNormalGameTexts } from "./normalGameTexts.ts";
import { entriesWithMeaningUpTo, selectPracticeEntries } from "./practiceEntries.ts";
import { entriesWithMeanings } from "./testEntries.ts";

const ka = "\u1000";

describe("practice and dictionary game entries", () => {
  it("keeps every record with something to type, untrimmed and repeated, in file order", () => {
    const entries = entriesWithMeanings(` ${ka} `, "", " \t ", ka, ` ${ka} `);

    const kept = selectPracticeEntries(entries);

    expect(kept.map((entry) => entry.meaning)).toEqual([` ${ka} `, ka, ` ${ka} `]);
    expect(kept.map((entry) => entry.word)).toEqual(["word 0", "word 3", "word 4"]);
  });

  it("cuts the dictionary game's pool by untrimmed length in code units", () => {
    const entries = entriesWithMeanings(ka.repeat(4), ` ${ka.repeat(3)} `, ka.repeat(5));

    expect(entriesWithMeaningUpTo(entries, 4).map((entry) => entry.meaning)).toEqual([ka.repeat(4)]);
  });
});

describe("copying game texts", () => {
  it("keeps distinct trimmed meanings of at least three code units, at their first place", () => {
    const entries = entriesWithMeanings(ka.repeat(2), ` ${ka.repeat(3)}`, "", ka.repeat(4), ka.repeat(3), "\u1000 \u1001");

    expect(selectNormalGameTexts(entries)).toEqual([ka.repeat(3), ka.repeat(4), "\u1000 \u1001"]);
  });
});
