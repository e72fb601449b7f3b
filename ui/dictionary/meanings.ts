import type { DictionaryEntry } from "./dictionaryEntry.ts";

/** Whether a meaning holds anything to type; blank records take part on no screen. */
export function hasVisibleText(meaning: string): boolean {
  return meaning.trim() !== "";
}

/** The trimmed, non-empty meanings in file order, each text once at its first occurrence. */
export function distinctTrimmedMeanings(entries: readonly DictionaryEntry[]): string[] {
  const seen = new Set<string>();
  for (const entry of entries) {
    const text = entry.meaning.trim();
    if (text !== "") seen.add(text);
  }
  return [...seen];
}

