import type { DictionaryEntry } from "./dictionaryEntry.ts";
import { distinctTrimmedMeanings } from "./meanings.ts";

/** One word of the underwater game, split into the key outputs that type it. */
export interface SeaWord {
  readonly word: string;
  readonly tokens: readonly string[];
}

const fewestSeaWordTokens = 2;
const mostSeaWordTokens = 9;

/** Orders key outputs longest first (ties keep their order), so a greedy split prefers multi-character outputs. */
export function longestFirst(outputs: readonly string[]): string[] {
  return [...outputs].sort((a, b) => b.length - a.length);
}

/**
 * Splits a word greedily into key outputs: at each position the first of `typableTokens` (ordered longest
 * first) that the word holds there. Undefined when some position fits none, e.g. a space or "[".
 */
export function tokenizeWord(word: string, typableTokens: readonly string[]): string[] | undefined {
  const tokens: string[] = [];
  let position = 0;
  while (position < word.length) {
    const token = typableTokens.find((candidate) => word.startsWith(candidate, position));
    if (token === undefined || token === "") return undefined;
    tokens.push(token);
    position += token.length;
  }
  return tokens;
}

/** The underwater game's words: distinct trimmed meanings, in file order, that split into 2 to 9 tokens. */
export function selectSeaWords(
  entries: readonly DictionaryEntry[],
  typableTokens: readonly string[],
): SeaWord[] {
  const words: SeaWord[] = [];
  for (const word of distinctTrimmedMeanings(entries)) {
    const tokens = tokenizeWord(word, typableTokens);
    if (tokens && tokens.length >= fewestSeaWordTokens && tokens.length <= mostSeaWordTokens) {
      words.push({ word, tokens });
    }
  }
  return words;
}
