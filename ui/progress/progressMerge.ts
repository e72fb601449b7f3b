import type { ProgressScreen } from "../shell/progressPort.ts";
import { keepWithinBounds } from "./progressBounds.ts";
import type { DayTotal, ExerciseStats, KeyStats, ProgressRecord, Result } from "./progressRecord.ts";

/** The fields of both, those of both names taken together by `both`; own data properties only, whatever their names. */
function combine<T>(a: Readonly<Record<string, T>>, b: Readonly<Record<string, T>>, both: (x: T, y: T) => T): Record<string, T> {
  const names = new Set([...Object.keys(a), ...Object.keys(b)]);
  return Object.fromEntries(
    [...names].map((name) => {
      const inA = Object.hasOwn(a, name);
      const inB = Object.hasOwn(b, name);
      return [name, inA && inB ? both(a[name]!, b[name]!) : structuredClone(inA ? a[name]! : b[name]!)];
    }),
  );
}

const add = (x: number, y: number) => x + y;

const addKeyStats = (x: KeyStats, y: KeyStats): KeyStats => ({
  presses: x.presses + y.presses,
  errors: x.errors + y.errors,
  times: x.times.map((count, index) => count + (y.times[index] ?? 0)),
  instead: combine(x.instead, y.instead, add),
});

const addExercises = (x: ExerciseStats, y: ExerciseStats): ExerciseStats => ({
  finished: x.finished + y.finished,
  bestNetWpm: Math.max(x.bestNetWpm, y.bestNetWpm),
  bestAccuracy: Math.max(x.bestAccuracy, y.bestAccuracy),
  last: Math.max(x.last, y.last),
});

const addDayTotals = (x: DayTotal, y: DayTotal): DayTotal => ({
  results: x.results + y.results,
  timeMs: x.timeMs + y.timeMs,
  chars: x.chars + y.chars,
  errors: x.errors + y.errors,
  keys: x.keys + y.keys,
  bestNetWpm: Math.max(x.bestNetWpm, y.bestNetWpm),
});

type Day = Partial<Record<ProgressScreen, DayTotal>>;
const addDays = (x: Day, y: Day): Day => combine(x as Record<string, DayTotal>, y as Record<string, DayTotal>, addDayTotals);

function identity(result: Result): string {
  const { screen, level, length, timeMs, netWpm, grossWpm, accuracy, errors, score, date } = result;
  return JSON.stringify([screen, level, length, timeMs, netWpm, grossWpm, accuracy, errors, score, date]);
}

/** Both lists, a result in both once, oldest first. */
function unionOfResults(a: readonly Result[], b: readonly Result[]): Result[] {
  const seen = new Set(a.map(identity));
  const union = [...a, ...b.filter((result) => !seen.has(identity(result)))].map((result) => ({ ...result }));
  return union.sort((x, y) => x.date - y.date);
}

/**
 * The work of two records together, within the store's bounds: what one copy of the program recorded
 * since its last write (`added`) taken into what another copy has stored meanwhile. Counts add up, bests
 * are the better of the two, the places are those of `added`.
 */
export function mergeProgress(stored: ProgressRecord, added: ProgressRecord): ProgressRecord {
  const merged: ProgressRecord = {
    version: stored.version,
    keys: combine(stored.keys, added.keys, addKeyStats),
    exercises: combine(stored.exercises, added.exercises, addExercises),
    results: unionOfResults(stored.results, added.results),
    daily: combine(stored.daily, added.daily, addDays),
    places: { ...stored.places, ...added.places },
  };
  keepWithinBounds(merged);
  return merged;
}
