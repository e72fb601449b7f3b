import { errorRate } from "./keyStats.ts";
import type { ProgressRecord } from "./progressRecord.ts";

/** Judged keys needed before weak keys can be told from bad luck. */
export const minimumHistory = 100;
/** A key pressed fewer times than this says little about itself. */
export const minimumPresses = 5;
export const rankedWeakKeys = 8;

/**
 * Key values of the keys the learner misses most, weakest first (highest error rate, then most errors);
 * undefined while there is too little history or no key is missed.
 */
export function weakKeys(record: ProgressRecord): string[] | undefined {
  const entries = Object.entries(record.keys);
  const history = entries.reduce((sum, [, stats]) => sum + stats.presses, 0);
  if (history < minimumHistory) return undefined;
  const ranked = entries
    .filter(([, stats]) => stats.presses >= minimumPresses && stats.errors > 0)
    .sort(([, a], [, b]) => errorRate(b) - errorRate(a) || b.errors - a.errors)
    .slice(0, rankedWeakKeys)
    .map(([keyValue]) => keyValue);
  return ranked.length === 0 ? undefined : ranked;
}
