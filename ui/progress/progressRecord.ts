import type { ProgressPlace, ProgressScreen } from "../shell/progressPort.ts";

/** Raised whenever the stored shape changes; a newer stored version is set aside, never misread. */
export const progressVersion = 1;

/** Upper bounds of the time buckets, in ms since the previous judged key; the last bucket is open. */
export const pressTimeBuckets: readonly number[] = [150, 200, 250, 300, 400, 500, 650, 800, 1000, 1500];
/** Longer gaps are pauses, not typing speed. */
export const longestCountedGap = 5000;

export const keptResults = 1000;
export const keptDays = 1100;
export const keptExercises = 5000;
/** Different wrong keys kept per expected key; the rarest goes first. */
export const keptWrongKeys = 12;

/** No count or measure of a real learner comes near this, and sums of such numbers stay exact. */
export const largestNumber = 1e12;
/** Dates run from 1970 to the last full day of the year 9999, whose days still have four-digit years anywhere. */
export const latestDate = Date.UTC(9999, 11, 30);

export interface KeyStats {
  /** Presses where this key was the one to press. */
  presses: number;
  errors: number;
  /** Correct presses counted by `pressTimeBuckets`. */
  times: number[];
  /** The keys pressed instead, with counts. */
  instead: Record<string, number>;
}

export interface Result {
  screen: ProgressScreen;
  level: string;
  length: number;
  timeMs: number;
  netWpm: number;
  grossWpm: number;
  /** Per cent of judged keys that were right. */
  accuracy: number;
  errors: number;
  score?: number;
  /** Milliseconds since 1970 when it was finished. */
  date: number;
}

/** Results of one screen on one day, folded together when they leave the recent list. */
export interface DayTotal {
  results: number;
  timeMs: number;
  chars: number;
  errors: number;
  /** Judged keys. */
  keys: number;
  bestNetWpm: number;
}

export interface ExerciseStats {
  finished: number;
  bestNetWpm: number;
  bestAccuracy: number;
  /** When it was last finished; the least recent goes first when there are too many. */
  last: number;
}

export interface ProgressRecord {
  version: number;
  keys: Record<string, KeyStats>;
  /** By `exerciseKey`. */
  exercises: Record<string, ExerciseStats>;
  /** The most recent results, oldest first. */
  results: Result[];
  /** By day ("2026-12-15") and screen. */
  daily: Record<string, Partial<Record<ProgressScreen, DayTotal>>>;
  places: Partial<Record<ProgressScreen, ProgressPlace>>;
}

export function emptyProgress(): ProgressRecord {
  return { version: progressVersion, keys: {}, exercises: {}, results: [], daily: {}, places: {} };
}

export function exerciseKey(screen: ProgressScreen, level: string, itemId: string): string {
  return `${screen}/${level}/${itemId}`;
}
