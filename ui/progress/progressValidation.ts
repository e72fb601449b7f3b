import { progressScreens, type ProgressScreen } from "../shell/progressPort.ts";
import { pressTimeBuckets, progressVersion, type ProgressRecord } from "./progressRecord.ts";

export type ParsedProgress =
  | { readonly kind: "ok"; readonly record: ProgressRecord }
  | { readonly kind: "future"; readonly version: number }
  | { readonly kind: "invalid"; readonly reason: string };

class Invalid extends Error {}

type Fields = Record<string, unknown>;

function object(value: unknown, what: string): Fields {
  if (typeof value !== "object" || value === null || Array.isArray(value)) throw new Invalid(`${what} is not an object`);
  return value as Fields;
}

function count(value: unknown, what: string): number {
  if (typeof value !== "number" || !Number.isFinite(value) || value < 0) throw new Invalid(`${what} is not a count`);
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

function entries(value: unknown, what: string): [string, unknown][] {
  return Object.entries(object(value, what));
}

function checkKeys(value: unknown): void {
  for (const [key, stats] of entries(value, "keys")) {
    const fields = object(stats, `key ${key}`);
    count(fields.presses, `presses of ${key}`);
    if (count(fields.errors, `errors of ${key}`) > (fields.presses as number)) throw new Invalid(`key ${key} has more errors than presses`);
    if (!Array.isArray(fields.times) || fields.times.length !== pressTimeBuckets.length + 1) {
      throw new Invalid(`times of ${key} are not ${pressTimeBuckets.length + 1} counts`);
    }
    fields.times.forEach((time) => count(time, `a time of ${key}`));
    for (const [pressed, times] of entries(fields.instead, `wrong keys of ${key}`)) count(times, `wrong key ${pressed}`);
  }
}

function checkResults(value: unknown): void {
  if (!Array.isArray(value)) throw new Invalid("results are not a list");
  value.forEach((result: unknown, index) => {
    const fields = object(result, `result ${index + 1}`);
    screen(fields.screen, `result ${index + 1}`);
    text(fields.level, `level of result ${index + 1}`);
    for (const name of ["length", "timeMs", "netWpm", "grossWpm", "accuracy", "errors", "date"]) {
      count(fields[name], `${name} of result ${index + 1}`);
    }
    if (fields.score !== undefined && typeof fields.score !== "number") throw new Invalid(`score of result ${index + 1} is not a number`);
  });
}

function checkDaily(value: unknown): void {
  for (const [day, screens] of entries(value, "daily totals")) {
    if (!/^\d{4}-\d{2}-\d{2}$/.test(day)) throw new Invalid(`"${day}" is not a day`);
    for (const [name, total] of entries(screens, `totals of ${day}`)) {
      screen(name, `a total of ${day}`);
      const fields = object(total, `total of ${day}`);
      for (const field of ["results", "timeMs", "chars", "errors", "keys", "bestNetWpm"]) count(fields[field], `${field} of ${day}`);
    }
  }
}

function checkExercises(value: unknown): void {
  for (const [key, stats] of entries(value, "exercises")) {
    const fields = object(stats, `exercise ${key}`);
    for (const field of ["finished", "bestNetWpm", "bestAccuracy", "last"]) count(fields[field], `${field} of ${key}`);
  }
}

function checkPlaces(value: unknown): void {
  for (const [name, place] of entries(value, "places")) {
    screen(name, "a place");
    const fields = object(place, `place of ${name}`);
    text(fields.level, `level of place ${name}`);
    if (!Number.isInteger(fields.index) || (fields.index as number) < 0) throw new Invalid(`index of place ${name} is not an index`);
  }
}

/** Reads a stored or imported progress record, checking every field before any screen sees it. */
export function parseProgress(json: string): ParsedProgress {
  try {
    const fields = object(JSON.parse(json) as unknown, "the file");
    if (typeof fields.version !== "number") throw new Invalid("it has no version");
    if (fields.version > progressVersion) return { kind: "future", version: fields.version };
    if (fields.version !== progressVersion) throw new Invalid(`version ${fields.version} is unknown`);
    checkKeys(fields.keys);
    checkExercises(fields.exercises);
    checkResults(fields.results);
    checkDaily(fields.daily);
    checkPlaces(fields.places);
    return { kind: "ok", record: fields as unknown as ProgressRecord };
  } catch (error) {
    if (error instanceof SyntaxError) return { kind: "invalid", reason: "it is not JSON" };
    if (error instanceof Invalid) return { kind: "invalid", reason: error.message };
    throw error;
  }
}
