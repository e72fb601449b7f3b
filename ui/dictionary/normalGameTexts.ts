import type { DictionaryEntry } from "./dictionaryEntry.ts";
import { distinctTrimmedMeanings } from "./meanings.ts";

/** Texts shorter than this make rounds of single keystrokes, so the copying game leaves them out. */
const shortestNormalGameText = 3;

/**
 * The copying game's texts: distinct trimmed meanings of at least three code units, in order of first
 * occurrence. An empty result means the game keeps its built-in texts.
 */
export function selectNormalGameTexts(entries: readonly DictionaryEntry[]): string[] {
  return distinctTrimmedMeanings(entries).filter((text) => text.length >= shortestNormalGameText);
}
