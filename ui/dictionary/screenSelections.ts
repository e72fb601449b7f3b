import type { DictionaryEntry } from "./dictionaryEntry.ts";
import {
  selectBirdPools,
  selectFruitPools,
  selectRacePools,
  type BirdLevel,
  type CharacterPools,
  type FruitLevel,
  type RaceLevel,
} from "./keyOutputPools.ts";
import type { DictionarySelection } from "./loadDictionaryPool.ts";
import { selectNormalGameTexts } from "./normalGameTexts.ts";
import { selectPracticeEntries } from "./practiceEntries.ts";
import { selectSeaWords, type SeaWord } from "./seaWords.ts";

// Screens without built-in material read whatever body comes back, so an error page fails as unreadable
// JSON; screens with built-in material trust only a successful response. The lesson screen's selection
// lives with the lesson catalogue.

/** Dictionary practice and the dictionary game: every record with something to type. */
export const practiceSelection: DictionarySelection<DictionaryEntry[]> = {
  checksStatus: false,
  select: selectPracticeEntries,
};

export const normalGameSelection: DictionarySelection<string[]> = {
  checksStatus: true,
  select: selectNormalGameTexts,
};

// The games own their built-in pools and key lists; each builds its selection once at module level.

export function fruitGameSelection(
  builtin: CharacterPools<FruitLevel>,
): DictionarySelection<CharacterPools<FruitLevel>> {
  return { checksStatus: true, select: (entries) => selectFruitPools(entries, builtin) };
}

export function raceGameSelection(
  builtin: CharacterPools<RaceLevel>,
): DictionarySelection<CharacterPools<RaceLevel>> {
  return { checksStatus: true, select: (entries) => selectRacePools(entries, builtin) };
}

export function birdGameSelection(
  keyOutputs: readonly string[],
  builtin: CharacterPools<BirdLevel>,
): DictionarySelection<CharacterPools<BirdLevel>> {
  return { checksStatus: true, select: (entries) => selectBirdPools(entries, keyOutputs, builtin) };
}

export function underwaterGameSelection(typableTokens: readonly string[]): DictionarySelection<SeaWord[]> {
  return { checksStatus: true, select: (entries) => selectSeaWords(entries, typableTokens) };
}
