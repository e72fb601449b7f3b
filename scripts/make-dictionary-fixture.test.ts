import { describe, expect, it } from "vitest";
import { checkDictionaryFile, serialiseDictionary } from "../ui/dictionary/dictionaryFileFormat.ts";
import { distinctTrimmedMeanings } from "../ui/dictionary/meanings.ts";
import { fixtureRecordCount, makeDictionaryFixture, seededRandom } from "./make-dictionary-fixture.ts";

describe("generated dictionary fixture", () => {
  const entries = makeDictionaryFixture();

  it("is a full-size file in the dictionary format, the same on every run", () => {
    const text = serialiseDictionary(entries);

    expect(entries).toHaveLength(fixtureRecordCount);
    expect(checkDictionaryFile(new TextEncoder().encode(text)).ok).toBe(true);
    expect(serialiseDictionary(makeDictionaryFixture())).toBe(text);
    expect(serialiseDictionary(makeDictionaryFixture(seededRandom(1)))).not.toBe(text);
  });

  it("has the blanks, repeats, notes and length spread of a real file", () => {
    const lengths = entries.map((entry) => entry.meaning.length).filter((length) => length > 0);

    expect(entries.filter((entry) => entry.meaning === "")).toHaveLength(5);
    expect(distinctTrimmedMeanings(entries).length).toBeLessThanOrEqual(fixtureRecordCount - 5 - 287);
    expect(entries.filter((entry) => entry.meaning.includes("[.]")).length).toBeGreaterThanOrEqual(296);
    expect(Math.min(...lengths)).toBe(1);
    expect(Math.max(...lengths)).toBe(89);
  });
});
