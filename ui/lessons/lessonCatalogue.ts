import type { DictionaryEntry } from "../dictionary/dictionaryEntry.ts";
import { distinctTrimmedMeanings } from "../dictionary/meanings.ts";
import { builtinLessons } from "./builtinLessons.ts";
import { keyRowDrills } from "./drillKeyRows.ts";
import { lessonLevelIds, type LessonLevelId, type LessonSet } from "./lessonLevels.ts";

/** Texts by length in code points: short up to 6, medium up to 12, long up to 24, very long beyond. */
export interface LengthBuckets {
  readonly short: readonly string[];
  readonly medium: readonly string[];
  readonly long: readonly string[];
  readonly veryLong: readonly string[];
}

const mostBeginnerWords = 28;
const shortestBeginnerWord = 2;

export function codePointLength(text: string): number {
  return [...text].length;
}

/** Sorts texts into the four length buckets, each keeping the order it was given. */
export function lengthBuckets(texts: readonly string[]): LengthBuckets {
  const buckets = { short: [] as string[], medium: [] as string[], long: [] as string[], veryLong: [] as string[] };
  for (const text of texts) {
    const length = codePointLength(text);
    if (length <= 6) buckets.short.push(text);
    else if (length <= 12) buckets.medium.push(text);
    else if (length <= 24) buckets.long.push(text);
    else buckets.veryLong.push(text);
  }
  return buckets;
}

/**
 * What the dictionary gives each level before any fallback: the beginner drills plus up to 28 short words
 * (a single character is drilled already), and the medium, long and very long texts. A level may be empty.
 */
export function derivedLessonLists(entries: readonly DictionaryEntry[]): Record<LessonLevelId, readonly string[]> {
  const buckets = lengthBuckets(distinctTrimmedMeanings(entries));
  const beginnerWords = buckets.short
    .filter((text) => codePointLength(text) >= shortestBeginnerWord)
    .slice(0, mostBeginnerWords);
  return {
    beginner: [...keyRowDrills, ...beginnerWords],
    intermediate: buckets.medium,
    advanced: buckets.long,
    expert: buckets.veryLong,
  };
}

/** The lesson catalogue from the dictionary; a level it leaves empty keeps its built-in exercises. */
export function deriveLessonSet(entries: readonly DictionaryEntry[]): LessonSet {
  const derived = derivedLessonLists(entries);
  return Object.fromEntries(
    lessonLevelIds.map((level) => [level, derived[level].length > 0 ? derived[level] : builtinLessons[level]]),
  ) as Record<LessonLevelId, readonly string[]>;
}
