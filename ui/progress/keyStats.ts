import type { JudgedKey } from "../shell/progressPort.ts";
import { keptWrongKeys, longestCountedGap, pressTimeBuckets, type KeyStats, type ProgressRecord } from "./progressRecord.ts";

function freshKeyStats(): KeyStats {
  return { presses: 0, errors: 0, times: pressTimeBuckets.map(() => 0).concat(0), instead: {} };
}

function bucketOf(gapMs: number): number {
  const index = pressTimeBuckets.findIndex((bound) => gapMs < bound);
  return index === -1 ? pressTimeBuckets.length : index;
}

function dropRarestWrongKey(instead: Record<string, number>): void {
  const rarest = Object.entries(instead).reduce((low, entry) => (entry[1] < low[1] ? entry : low));
  delete instead[rarest[0]];
}

function addWrongKey(instead: Record<string, number>, pressed: string): void {
  if (instead[pressed] === undefined && Object.keys(instead).length >= keptWrongKeys) dropRarestWrongKey(instead);
  instead[pressed] = (instead[pressed] ?? 0) + 1;
}

/** Drops the rarest wrong keys beyond the kept number (changes `instead`). */
export function keepCommonestWrongKeys(instead: Record<string, number>): void {
  while (Object.keys(instead).length > keptWrongKeys) dropRarestWrongKey(instead);
}

/**
 * Counts one judged key against the key that was expected (changes `record`); `gapMs` is the time since the
 * previous judged key, absent for an attempt's first. A key the layout cannot name is not counted per key.
 */
export function addKeyPress(record: ProgressRecord, key: JudgedKey, gapMs: number | undefined): void {
  if (key.expected === undefined) return;
  const stats = (record.keys[key.expected] ??= freshKeyStats());
  stats.presses += 1;
  if (!key.correct) {
    stats.errors += 1;
    addWrongKey(stats.instead, key.pressed);
  } else if (gapMs !== undefined && gapMs >= 0 && gapMs <= longestCountedGap) {
    stats.times[bucketOf(gapMs)]! += 1;
  }
}

export function errorRate(stats: KeyStats): number {
  return stats.presses === 0 ? 0 : stats.errors / stats.presses;
}

/** The middle of the bucket holding the median correct press, in ms; undefined with no timed press. */
export function medianPressTime(stats: KeyStats): number | undefined {
  const total = stats.times.reduce((sum, count) => sum + count, 0);
  if (total === 0) return undefined;
  let seen = 0;
  const index = stats.times.findIndex((count) => (seen += count) * 2 >= total);
  const low = index === 0 ? 0 : pressTimeBuckets[index - 1]!;
  const high = pressTimeBuckets[index] ?? longestCountedGap;
  return (low + high) / 2;
}
