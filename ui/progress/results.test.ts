import { describe, expect, it } from "vitest";
import { emptyProgress, keptDays, keptExercises, keptResults, type Result } from "./progressRecord.ts";
import { addResult, dayOf, resultOf } from "./results.ts";

const minute = 60_000;
const day = 86_400_000;
const noon = new Date(2026, 11, 15, 12).getTime();

function result(date: number, fields: Partial<Result> = {}): Result {
  return { screen: "lesson", level: "beginner", length: 50, timeMs: minute, netWpm: 8, grossWpm: 10, accuracy: 96, errors: 2, date, ...fields };
}

describe("resultOf", () => {
  it.each([
    {
      name: "50 characters in a minute with 2 wrong keys",
      attempt: { presses: 52, errors: 2, firstKeyAt: 1000, lastKeyAt: 1000 + minute },
      item: { textLength: 50 },
      expected: { timeMs: minute, grossWpm: 10, netWpm: 8, accuracy: 96.2, errors: 2 },
    },
    {
      name: "a timed round brings its own time",
      attempt: { presses: 30, errors: 0, firstKeyAt: 0, lastKeyAt: 5000 },
      item: { textLength: 30, timeMs: 30_000 },
      expected: { timeMs: 30_000, grossWpm: 12, netWpm: 12, accuracy: 100, errors: 0 },
    },
    {
      name: "more errors than words never give a negative speed",
      attempt: { presses: 40, errors: 30, firstKeyAt: 0, lastKeyAt: minute },
      item: { textLength: 10 },
      expected: { timeMs: minute, grossWpm: 2, netWpm: 0, accuracy: 25, errors: 30 },
    },
    {
      name: "a single key has no time and so no speed",
      attempt: { presses: 1, errors: 0, firstKeyAt: 500, lastKeyAt: 500 },
      item: { textLength: 1 },
      expected: { timeMs: 0, grossWpm: 0, netWpm: 0, accuracy: 100, errors: 0 },
    },
    {
      name: "a screen that showed its own speed keeps that figure",
      attempt: { presses: 40, errors: 30, firstKeyAt: 0, lastKeyAt: minute },
      item: { textLength: 10, timeMs: minute, wpm: 14 },
      expected: { timeMs: minute, grossWpm: 14, netWpm: 14, accuracy: 25, errors: 30 },
    },
  ])("$name", ({ attempt, item, expected }) => {
    expect(resultOf(attempt, { screen: "lesson", level: "beginner", ...item }, noon)).toMatchObject({ ...expected, length: item.textLength, date: noon });
  });
});

describe("addResult", () => {
  it("folds the oldest results into daily totals beyond the kept number", () => {
    const record = emptyProgress();
    addResult(record, result(noon - 2 * day, { errors: 1, netWpm: 30, length: 40, timeMs: 2 * minute }), undefined);
    addResult(record, result(noon - 2 * day + minute, { screen: "car", netWpm: 20 }), undefined);
    for (let index = 0; index < keptResults; index += 1) addResult(record, result(noon + index), undefined);

    expect(record.results).toHaveLength(keptResults);
    expect(record.results[0]!.date).toBe(noon);
    expect(record.daily[dayOf(noon - 2 * day)]).toEqual({
      lesson: { results: 1, timeMs: 2 * minute, chars: 40, errors: 1, keys: 41, bestNetWpm: 30 },
      car: { results: 1, timeMs: minute, chars: 50, errors: 2, keys: 52, bestNetWpm: 20 },
    });
  });

  it("keeps daily totals of the last days only", () => {
    const record = emptyProgress();
    for (let index = keptDays + 5; index > 0; index -= 1) record.results.push(result(noon - index * day));
    addResult(record, result(noon), undefined);
    for (let index = 0; index < keptResults; index += 1) addResult(record, result(noon + index), undefined);

    const days = Object.keys(record.daily).sort();
    expect(days).toHaveLength(keptDays);
    expect(days[0]).toBe(dayOf(noon - (keptDays - 1) * day));
  });

  it("keeps a named item's best result and count", () => {
    const record = emptyProgress();
    addResult(record, result(noon, { netWpm: 20, accuracy: 99 }), "x1");
    addResult(record, result(noon + minute, { netWpm: 25, accuracy: 90 }), "x1");
    expect(record.exercises["lesson/beginner/x1"]).toEqual({ finished: 2, bestNetWpm: 25, bestAccuracy: 99, last: noon + minute });
  });

  it("forgets the least recently finished items beyond the kept number", () => {
    const record = emptyProgress();
    for (let index = 0; index < keptExercises; index += 1) {
      record.exercises[`lesson/beginner/item${index}`] = { finished: 1, bestNetWpm: 1, bestAccuracy: 1, last: noon + ((index + 1) % keptExercises) };
    }
    addResult(record, result(noon + keptExercises), "new");
    expect(Object.keys(record.exercises)).toHaveLength(keptExercises);
    expect(record.exercises[`lesson/beginner/item${keptExercises - 1}`]).toBeUndefined(); // finished at noon, the least recent
    expect(record.exercises["lesson/beginner/new"]).toBeDefined();
  });
});
