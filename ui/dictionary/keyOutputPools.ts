import type { DictionaryEntry } from "./dictionaryEntry.ts";
import { unshiftedKeyOutputs } from "./keyOutputCandidates.ts";
import { distinctTrimmedMeanings } from "./meanings.ts";

/** Inclusive range of lengths in UTF-16 code units. */
export interface LengthBand {
  readonly min: number;
  readonly max: number;
}

export type CharacterPools<Level extends string> = Readonly<Record<Level, readonly string[]>>;

/**
 * The candidates that occur somewhere in the dictionary's trimmed meanings, in order of discovery: meanings
 * in file order, and within one meaning the candidates in their own order.
 */
export function keyOutputsFoundInMeanings(
  entries: readonly DictionaryEntry[],
  candidates: readonly string[],
): string[] {
  const found = new Set<string>();
  for (const meaning of distinctTrimmedMeanings(entries)) {
    if (found.size === candidates.length) break;
    for (const candidate of candidates) {
      if (!found.has(candidate) && meaning.includes(candidate)) found.add(candidate);
    }
  }
  return [...found];
}

/** Splits found key outputs into one pool per level by length; pools may overlap and may be empty. */
export function poolsByLength<Level extends string>(
  found: readonly string[],
  bands: Readonly<Record<Level, LengthBand>>,
): Record<Level, string[]> {
  const levels = Object.keys(bands) as Level[];
  return Object.fromEntries(
    levels.map((level) => {
      const { min, max } = bands[level];
      return [level, found.filter((text) => text.length >= min && text.length <= max)];
    }),
  ) as Record<Level, string[]>;
}

/** A level the dictionary leaves empty keeps its built-in pool, so every level stays playable. */
function keepBuiltinWhereEmpty<Level extends string>(
  derived: Readonly<Record<Level, readonly string[]>>,
  builtin: CharacterPools<Level>,
): CharacterPools<Level> {
  const levels = Object.keys(derived) as Level[];
  return Object.fromEntries(
    levels.map((level) => [level, derived[level].length > 0 ? derived[level] : builtin[level]]),
  ) as Record<Level, readonly string[]>;
}

const anyLength = Number.POSITIVE_INFINITY;

export const fruitPoolLengths = {
  easy: { min: 1, max: 1 },
  medium: { min: 1, max: 2 },
  hard: { min: 1, max: anyLength },
} as const satisfies Record<string, LengthBand>;

export const racePoolLengths = {
  beginner: { min: 1, max: 1 },
  easy: { min: 1, max: 2 },
  medium: { min: 2, max: 3 },
  hard: { min: 1, max: anyLength },
} as const satisfies Record<string, LengthBand>;

export const birdPoolLengths = {
  easy: { min: 1, max: 1 },
  medium: { min: 1, max: 2 },
  hard: { min: 1, max: anyLength },
} as const satisfies Record<string, LengthBand>;

export type FruitLevel = keyof typeof fruitPoolLengths;
export type RaceLevel = keyof typeof racePoolLengths;
export type BirdLevel = keyof typeof birdPoolLengths;

/** The fruit game's characters: unshifted key outputs found in the dictionary, by length. */
export function selectFruitPools(
  entries: readonly DictionaryEntry[],
  builtin: CharacterPools<FruitLevel>,
): CharacterPools<FruitLevel> {
  const found = keyOutputsFoundInMeanings(entries, unshiftedKeyOutputs);
  return keepBuiltinWhereEmpty(poolsByLength(found, fruitPoolLengths), builtin);
}

/** The car race's characters: unshifted key outputs found in the dictionary, by length. */
export function selectRacePools(
  entries: readonly DictionaryEntry[],
  builtin: CharacterPools<RaceLevel>,
): CharacterPools<RaceLevel> {
  const found = keyOutputsFoundInMeanings(entries, unshiftedKeyOutputs);
  return keepBuiltinWhereEmpty(poolsByLength(found, racePoolLengths), builtin);
}

/** The bird game's characters: its key list (both layers) found in the dictionary, by length. */
export function selectBirdPools(
  entries: readonly DictionaryEntry[],
  keyOutputs: readonly string[],
  builtin: CharacterPools<BirdLevel>,
): CharacterPools<BirdLevel> {
  const found = keyOutputsFoundInMeanings(entries, keyOutputs);
  return keepBuiltinWhereEmpty(poolsByLength(found, birdPoolLengths), builtin);
}
