import type { FinishedItem } from "../shell/progressPort.ts";
import {
  exerciseKey,
  keptDays,
  keptExercises,
  keptResults,
  type DayTotal,
  type ProgressRecord,
  type Result,
} from "./progressRecord.ts";

/** The judged keys of one attempt at an exercise, word or round. */
export interface Attempt {
  presses: number;
  errors: number;
  firstKeyAt?: number;
  lastKeyAt?: number;
}

export function freshAttempt(): Attempt {
  return { presses: 0, errors: 0 };
}

const round1 = (value: number) => Math.round(value * 10) / 10;

/** Gross WPM counts five characters a word; net WPM takes one word off per error a minute. */
export function resultOf(attempt: Attempt, item: FinishedItem, date: number): Result {
  const timeMs = item.timeMs ?? (attempt.lastKeyAt ?? 0) - (attempt.firstKeyAt ?? 0);
  const minutes = timeMs / 60000;
  const grossWpm = item.wpm ?? (minutes > 0 ? item.textLength / 5 / minutes : 0);
  const netWpm = item.wpm ?? (minutes > 0 ? Math.max(0, grossWpm - attempt.errors / minutes) : 0);
  const accuracy = attempt.presses === 0 ? 100 : ((attempt.presses - attempt.errors) / attempt.presses) * 100;
  return {
    screen: item.screen,
    level: item.level,
    length: item.textLength,
    timeMs: Math.round(timeMs),
    netWpm: round1(netWpm),
    grossWpm: round1(grossWpm),
    accuracy: round1(accuracy),
    errors: attempt.errors,
    ...(item.score === undefined ? {} : { score: item.score }),
    date,
  };
}

/** The learner's calendar day of a moment, as "YYYY-MM-DD". */
export function dayOf(date: number): string {
  const moment = new Date(date);
  const month = String(moment.getMonth() + 1).padStart(2, "0");
  const day = String(moment.getDate()).padStart(2, "0");
  return `${moment.getFullYear()}-${month}-${day}`;
}

/** Judged keys behind a result: its errors plus the characters it typed. */
export function keysOf(result: Result): number {
  return result.length + result.errors;
}

function foldIntoDay(record: ProgressRecord, result: Result): void {
  const day = (record.daily[dayOf(result.date)] ??= {});
  const total: DayTotal = (day[result.screen] ??= {
    results: 0,
    timeMs: 0,
    chars: 0,
    errors: 0,
    keys: 0,
    bestNetWpm: 0,
  });
  total.results += 1;
  total.timeMs += result.timeMs;
  total.chars += result.length;
  total.errors += result.errors;
  total.keys += keysOf(result);
  total.bestNetWpm = Math.max(total.bestNetWpm, result.netWpm);
}

export function dropOldestDays(record: ProgressRecord): void {
  const days = Object.keys(record.daily);
  if (days.length <= keptDays) return;
  for (const day of days.sort().slice(0, days.length - keptDays)) delete record.daily[day];
}

/** Folds the oldest results into daily totals until at most `keep` are left (changes `record`). */
export function foldOldResults(record: ProgressRecord, keep: number): void {
  const excess = record.results.length - keep;
  if (excess <= 0) return;
  for (const result of record.results.splice(0, excess)) foldIntoDay(record, result);
  dropOldestDays(record);
}

export function dropLeastRecentExercises(record: ProgressRecord): void {
  const keys = Object.keys(record.exercises);
  if (keys.length <= keptExercises) return;
  const byAge = keys.sort((a, b) => record.exercises[a]!.last - record.exercises[b]!.last);
  for (const key of byAge.slice(0, keys.length - keptExercises)) delete record.exercises[key];
}

/** Keeps a finished item's result and, for a named item, its best and count (changes `record`). */
export function addResult(record: ProgressRecord, result: Result, itemId: string | undefined): void {
  record.results.push(result);
  foldOldResults(record, keptResults);
  if (itemId === undefined) return;
  const key = exerciseKey(result.screen, result.level, itemId);
  const known = record.exercises[key];
  record.exercises[key] = {
    finished: (known?.finished ?? 0) + 1,
    bestNetWpm: Math.max(known?.bestNetWpm ?? 0, result.netWpm),
    bestAccuracy: Math.max(known?.bestAccuracy ?? 0, result.accuracy),
    last: result.date,
  };
  if (known === undefined) dropLeastRecentExercises(record);
}
