import { mapKey } from "../keyboard/mapping.ts";
import type { ProgressRecord } from "./progressRecord.ts";

export interface WrongKey {
  /** What the key pressed instead typed (or its name). */
  readonly typed: string;
  readonly count: number;
}

export interface MissedKey {
  /** The key value that was expected. */
  readonly keyValue: string;
  /** What it types. */
  readonly output: string;
  readonly errors: number;
  readonly presses: number;
  /** Most frequent first. */
  readonly instead: readonly WrongKey[];
}

/** What a key value typed, as a learner reads it. */
export function keyText(keyValue: string): string {
  return keyValue === " " ? "Space" : mapKey(keyValue);
}

/** Keys with errors, the most often missed first (ties: the higher error rate first). */
export function missedKeys(record: ProgressRecord, limit: number): MissedKey[] {
  return Object.entries(record.keys)
    .filter(([, stats]) => stats.errors > 0)
    .sort(([, a], [, b]) => b.errors - a.errors || b.errors / b.presses - a.errors / a.presses)
    .slice(0, limit)
    .map(([keyValue, stats]) => ({
      keyValue,
      output: keyText(keyValue),
      errors: stats.errors,
      presses: stats.presses,
      instead: Object.entries(stats.instead)
        .sort(([, a], [, b]) => b - a)
        .map(([pressed, count]) => ({ typed: keyText(pressed), count })),
    }));
}
