import type { DictionaryEntry } from "./dictionaryEntry.ts";
import { hasVisibleText } from "./meanings.ts";

/**
 * The practice screen's and the dictionary game's list: every record with something to type, in file
 * order, `meaning` untrimmed and repeats kept, because the same rendering under another headword is
 * another word to practise.
 */
export function selectPracticeEntries(entries: readonly DictionaryEntry[]): DictionaryEntry[] {
  return entries.filter((entry) => hasVisibleText(entry.meaning));
}

/** The dictionary game's word pool for one difficulty: meanings of at most `maxLength` code units, untrimmed. */
export function entriesWithMeaningUpTo(
  entries: readonly DictionaryEntry[],
  maxLength: number,
): DictionaryEntry[] {
  return entries.filter((entry) => entry.meaning.length <= maxLength);
}
