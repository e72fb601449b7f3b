import { describe, expect, it } from "vitest";
import { serialiseDictionary } from "../ui/dictionary/dictionaryFileFormat.ts";
import { entriesWithMeanings } from "../ui/dictionary/testEntries.ts";
import { type DictionaryFigures, dictionaryReport, sizeWarnings } from "./dictionary-report.ts";

const zero = "\u101D\u106D";
const westernPwo = "\u1016\u103B\u102D\u1069\u1037\u1061\u102D";
const file = (meanings: string[]) => new TextEncoder().encode(serialiseDictionary(entriesWithMeanings(...meanings)));

describe("dictionary report", () => {
  it("counts records, buckets, pools and what keeps meanings from being typed", () => {
    const { exitCode, text } = dictionaryReport(file([zero, zero, "", "\u1000 [.]", westernPwo, "\u1000\u103A"]));

    expect(exitCode).toBe(0);
    const lines = text.split("\n");
    expect(lines).toEqual(
      expect.arrayContaining([
        "Records: 6",
        "Meanings: 1 empty, 1 repeat an earlier text, 4 distinct",
        "  length buckets (code points): up to 6: 3, 7 to 12: 1, 13 to 24: 0, 25 or more: 0",
        "  exercises: beginner 8, intermediate 1, advanced 0 (built-in), expert 0 (built-in) (beginner: 5 drills and 3 words)",
        "  dictionary practice: 5 entries",
        "  dictionary game: easy 3, medium 5, hard 5",
        "  normal game: 2 texts",
        "  car race: beginner 5, easy 5, medium 0 (keeps its built-in pool), hard 6",
        "  underwater game: 2 words (2 tokens 1, 3 tokens 1)",
        "Typability: 3 of 5 non-empty meanings can be typed on the layout",
        '    "[" U+005B: 1',
        '    "]" U+005D: 1',
        '    "\u103A" U+103A: 1',
      ]),
    );
    expect(text).not.toContain("Warning");
  });

  it("warns about sizes ten times beyond the shipped file's, and only beyond them", () => {
    const shippedLevels = { beginner: 33, intermediate: 1474, advanced: 1659, expert: 488 };
    const cases: [DictionaryFigures, string[]][] = [
      [{ records: 45_770, longestMeaning: 890, exercisesPerLevel: { ...shippedLevels, advanced: 16_590 } }, []],
      [
        { records: 45_771, longestMeaning: 891, exercisesPerLevel: { ...shippedLevels, expert: 16_591 } },
        [
          "Warning: far beyond the shipped file: 45771 records (the shipped file has 4577)",
          "Warning: far beyond the shipped file: a meaning of 891 code units (the shipped file's longest has 89)",
          "Warning: far beyond the shipped file: 16591 expert exercises (the shipped file's largest level has 1659)",
        ],
      ],
    ];
    for (const [figures, warnings] of cases) expect(sizeWarnings(figures)).toEqual(warnings);

    expect(dictionaryReport(file([zero, "\u1000".repeat(1_000)])).text).toContain(
      "Warning: far beyond the shipped file: a meaning of 1000 code units",
    );
  });

  it("refuses a file that breaks the format, naming the first bad record", () => {
    const text = serialiseDictionary(entriesWithMeanings(zero, zero)).replace('"verb": "n"', '"verb": 1');

    expect(dictionaryReport(new TextEncoder().encode(text))).toEqual({
      exitCode: 1,
      text: 'Not a valid dictionary file: record at index 0: "verb" is a number, expected a string\n',
    });
  });
});
