import { splitGraphemes } from "../../keyboard/graphemes.ts";
import { wholePercent } from "../../shell/percent.ts";

/** Timing and errors of one text; times are readings of a monotonic clock in ms. */
export interface TypingStats {
  readonly startTime?: number;
  readonly endTime?: number;
  readonly errorCount: number;
}

export const freshTypingStats: TypingStats = { errorCount: 0 };

export interface TypingFigures {
  readonly elapsedMs: number;
  readonly grossWPM: number;
  readonly errors: number;
  readonly accuracy: number;
}

export function recordError(stats: TypingStats): TypingStats {
  return { ...stats, errorCount: stats.errorCount + 1 };
}

/**
 * Takes the start time once something is typed and the end time once the text is complete; emptying
 * the text again keeps the start.
 */
export function markTimes(stats: TypingStats, typed: string, target: string, now: number): TypingStats {
  const startTime = stats.startTime ?? (typed === "" ? undefined : now);
  const endTime = stats.endTime ?? (startTime !== undefined && typed === target ? now : undefined);
  return startTime === stats.startTime && endTime === stats.endTime ? stats : { ...stats, startTime, endTime };
}

function elapsedMsOf(stats: TypingStats, now: number): number {
  return stats.startTime === undefined ? 0 : (stats.endTime ?? now) - stats.startTime;
}

/** Words per minute count five user-perceived characters a word; no time at all counts as a millisecond. */
export function grossWpmOf(characters: number, elapsedMs: number): number {
  return Math.round(characters / 5 / Math.max(elapsedMs / 60000, 1 / 60000));
}

/** Accuracy is errors per user-perceived character. */
export function typingFigures(stats: TypingStats, typed: string, now: number): TypingFigures {
  const elapsedMs = elapsedMsOf(stats, now);
  const characters = splitGraphemes(typed).length;
  return {
    elapsedMs,
    grossWPM: grossWpmOf(characters, elapsedMs),
    errors: stats.errorCount,
    accuracy: wholePercent(Math.max(0, Math.max(characters, 1) - stats.errorCount), Math.max(characters, 1)),
  };
}

/** How much of the text is typed, right or wrong, in whole percent; never above 100. */
export function typedPercent(typed: string, target: string): number {
  return Math.min(100, wholePercent(typed.length, Math.max(1, target.length)));
}

/** How far one text got, as its speed figure counts it. */
export interface TextTyping {
  /** Code units typed. */
  readonly length: number;
  /** User-perceived characters typed. */
  readonly characters: number;
  /** From the first key to the end of the text, or to `now` while it is not finished. */
  readonly typingMs: number;
}

export const untypedText: TextTyping = { length: 0, characters: 0, typingMs: 0 };

export function textTyping(typed: string, stats: TypingStats, now: number): TextTyping {
  return { length: typed.length, characters: splitGraphemes(typed).length, typingMs: elapsedMsOf(stats, now) };
}
