import { Invalid, object, parseVersioned, problemOf, type Fields, type ParsedVersioned } from "../shell/checkedJson.ts";
import { progressScreens, type ProgressPlace, type ProgressScreen } from "../shell/progressPort.ts";
import {
  largestNumber,
  latestDate,
  pressTimeBuckets,
  progressVersion,
  type DayTotal,
  type ExerciseStats,
  type KeyStats,
  type ProgressRecord,
  type Result,
} from "./progressRecord.ts";

export type ParsedProgress = ParsedVersioned<ProgressRecord>;

function count(value: unknown, what: string): number {
  if (typeof value !== "number" || !(value >= 0 && value <= largestNumber)) throw new Invalid(`${what} is not a count`);
  return value;
}

function date(value: unknown, what: string): number {
  if (typeof value !== "number" || !(value >= 0 && value <= latestDate)) throw new Invalid(`${what} is not a date`);
  return value;
}

function text(value: unknown, what: string): string {
  if (typeof value !== "string") throw new Invalid(`${what} is not a text`);
  return value;
}

function screen(value: unknown, what: string): ProgressScreen {
  if (!(progressScreens as readonly unknown[]).includes(value)) throw new Invalid(`${what} names no screen`);
  return value as ProgressScreen;
}

/** A fresh object of the fields read one by one; own data properties only, whatever their names. */
function mapFields<T>(value: unknown, what: string, read: (field: unknown, name: string) => T): Record<string, T> {
  return Object.fromEntries(Object.entries(object(value, what)).map(([name, field]) => [name, read(field, name)]));
}

function readKeyStats(value: unknown, key: string): KeyStats {
  const fields = object(value, `key ${key}`);
  const presses = count(fields.presses, `presses of ${key}`);
  const errors = count(fields.errors, `errors of ${key}`);
  if (errors > presses) throw new Invalid(`key ${key} has more errors than presses`);
  if (!Array.isArray(fields.times) || fields.times.length !== pressTimeBuckets.length + 1) {
    throw new Invalid(`times of ${key} are not ${pressTimeBuckets.length + 1} counts`);
  }
  const times = fields.times.map((time: unknown) => count(time, `a time of ${key}`));
  const instead = mapFields(fields.instead, `wrong keys of ${key}`, (times, pressed) => count(times, `wrong key ${pressed}`));
  return { presses, errors, times, instead };
}

function readResult(value: unknown, what: string): Result {
  const fields = object(value, what);
  const measure = (name: string) => count(fields[name], `${name} of ${what}`);
  const score = fields.score;
  if (score !== undefined && (typeof score !== "number" || !(Math.abs(score) <= largestNumber))) {
    throw new Invalid(`score of ${what} is not a number`);
  }
  return {
    screen: screen(fields.screen, what),
    level: text(fields.level, `level of ${what}`),
    length: measure("length"),
    timeMs: measure("timeMs"),
    netWpm: measure("netWpm"),
    grossWpm: measure("grossWpm"),
    accuracy: measure("accuracy"),
    errors: measure("errors"),
    ...(score === undefined ? {} : { score }),
    date: date(fields.date, `date of ${what}`),
  };
}

function readResults(value: unknown): Result[] {
  if (!Array.isArray(value)) throw new Invalid("results are not a list");
  return value.map((result: unknown, index) => readResult(result, `result ${index + 1}`));
}

function readDayTotal(value: unknown, day: string): DayTotal {
  const fields = object(value, `total of ${day}`);
  const measure = (name: string) => count(fields[name], `${name} of ${day}`);
  return {
    results: measure("results"),
    timeMs: measure("timeMs"),
    chars: measure("chars"),
    errors: measure("errors"),
    keys: measure("keys"),
    bestNetWpm: measure("bestNetWpm"),
  };
}

function readDaily(value: unknown): ProgressRecord["daily"] {
  return mapFields(value, "daily totals", (screens, day) => {
    if (!/^\d{4}-\d{2}-\d{2}$/.test(day)) throw new Invalid(`"${day}" is not a day`);
    return mapFields(screens, `totals of ${day}`, (total, name) => {
      screen(name, `a total of ${day}`);
      return readDayTotal(total, day);
    });
  });
}

function readExercise(value: unknown, key: string): ExerciseStats {
  const fields = object(value, `exercise ${key}`);
  return {
    finished: count(fields.finished, `finished of ${key}`),
    bestNetWpm: count(fields.bestNetWpm, `bestNetWpm of ${key}`),
    bestAccuracy: count(fields.bestAccuracy, `bestAccuracy of ${key}`),
    last: date(fields.last, `last of ${key}`),
  };
}

function readPlace(value: unknown, name: string): ProgressPlace {
  screen(name, "a place");
  const fields = object(value, `place of ${name}`);
  const index = fields.index;
  if (!Number.isSafeInteger(index) || (index as number) < 0) throw new Invalid(`index of place ${name} is not an index`);
  return { level: text(fields.level, `level of place ${name}`), index: index as number };
}

/** A new record made of the checked fields only; anything else in `value` is left behind. */
function readRecord(fields: Fields): ProgressRecord {
  return {
    version: progressVersion,
    keys: mapFields(fields.keys, "keys", readKeyStats),
    exercises: mapFields(fields.exercises, "exercises", readExercise),
    results: readResults(fields.results),
    daily: readDaily(fields.daily),
    places: mapFields(fields.places, "places", readPlace),
  };
}

/** Why a record about to be saved could not be read back, or undefined when it can. */
export function unreadableBecause(record: ProgressRecord): string | undefined {
  return problemOf(() => readRecord(object(record, "the file")));
}

/** Whether a result just recorded can be kept: a clock set before 1970, say, gives one that cannot. */
export function isKeepableResult(result: Result): boolean {
  return problemOf(() => readResult(result, "the result")) === undefined;
}

/** Reads a stored or imported progress record, checking every field before any screen sees it. */
export function parseProgress(json: string): ParsedProgress {
  return parseVersioned(json, progressVersion, "the file", readRecord);
}
