import type { DictionaryEntry } from "./dictionaryEntry.ts";

/** Dictionary records for tests: one per meaning, the headword numbered so records stay apart. */
export function entriesWithMeanings(...meanings: string[]): DictionaryEntry[] {
  return meanings.map((meaning, index) => ({
    word: `word ${index}`,
    verb: "n",
    meaning,
    const: "",
    source: "test",
  }));
}
