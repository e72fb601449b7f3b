import { describe, expect, it } from "vitest";
import { emptyProgress, keptResults, keptWrongKeys, type KeyStats, type ProgressRecord, type Result } from "./progressRecord.ts";
import { mergeProgress } from "./progressMerge.ts";
import { dayOf } from "./results.ts";

const noon = new Date(2026, 5, 1, 12).getTime();
const times = (first: number) => [first, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0];
const key = (presses: number, errors: number, first: number, instead: Record<string, number> = {}): KeyStats => ({
  presses, errors, times: times(first), instead,
});
const result = (date: number, fields: Partial<Result> = {}): Result => ({
  screen: "lesson", level: "beginner", length: 5, timeMs: 5000, netWpm: 12, grossWpm: 12, accuracy: 100, errors: 0, date, ...fields,
});
const record = (fields: Partial<ProgressRecord>): ProgressRecord => ({ ...emptyProgress(), ...fields });
const total = (results: number, bestNetWpm: number) => ({ results, timeMs: 1000 * results, chars: 5 * results, errors: 0, keys: 5 * results, bestNetWpm });

describe("mergeProgress", () => {
  it.each([
    {
      name: "key counts add up, wrong keys by name",
      stored: record({ keys: { p: key(2, 1, 1, { q: 1 }), a: key(1, 0, 1) } }),
      added: record({ keys: { p: key(3, 1, 2, { q: 1, r: 1 }), o: key(4, 0, 4) } }),
      expected: { keys: { p: key(5, 2, 3, { q: 2, r: 1 }), a: key(1, 0, 1), o: key(4, 0, 4) } },
    },
    {
      name: "results of both, a result in both once, oldest first",
      stored: record({ results: [result(noon), result(noon + 2)] }),
      added: record({ results: [result(noon + 1), result(noon + 2), result(noon + 3, { screen: "car" })] }),
      expected: { results: [result(noon), result(noon + 1), result(noon + 2), result(noon + 3, { screen: "car" })] },
    },
    {
      name: "an item's count adds up and its bests are the better ones",
      stored: record({ exercises: { "lesson/beginner/x": { finished: 2, bestNetWpm: 30, bestAccuracy: 90, last: noon } } }),
      added: record({ exercises: { "lesson/beginner/x": { finished: 1, bestNetWpm: 20, bestAccuracy: 95, last: noon + 9 } } }),
      expected: { exercises: { "lesson/beginner/x": { finished: 3, bestNetWpm: 30, bestAccuracy: 95, last: noon + 9 } } },
    },
    {
      name: "daily totals add up by day and screen",
      stored: record({ daily: { "2026-01-01": { car: total(2, 10) }, "2026-01-02": { bird: total(1, 5) } } }),
      added: record({ daily: { "2026-01-01": { car: total(1, 12), fruit: total(1, 3) } } }),
      expected: { daily: { "2026-01-01": { car: total(3, 12), fruit: total(1, 3) }, "2026-01-02": { bird: total(1, 5) } } },
    },
    {
      name: "the places of the copy that writes",
      stored: record({ places: { lesson: { level: "beginner", index: 1 }, practice: { level: "dictionary", index: 0 } } }),
      added: record({ places: { lesson: { level: "expert", index: 3 } } }),
      expected: { places: { lesson: { level: "expert", index: 3 }, practice: { level: "dictionary", index: 0 } } },
    },
  ])("$name", ({ stored, added, expected }) => {
    const before = structuredClone({ stored, added });
    expect(mergeProgress(stored, added)).toEqual(record(expected));
    expect({ stored, added }).toEqual(before);
  });

  it("keeps the store's bounds: the oldest results fold into days, the rarest wrong keys go", () => {
    const wrongKeys = (from: number) => Object.fromEntries(Array.from({ length: keptWrongKeys }, (_, index) => [`k${from + index}`, 10 + from + index]));
    const stored = record({ results: Array.from({ length: keptResults }, (_, index) => result(noon + index)), keys: { p: key(99, 90, 0, wrongKeys(0)) } });
    const added = record({ results: [result(noon - 86_400_000), result(noon + keptResults)], keys: { p: key(9, 9, 0, wrongKeys(2)) } });

    const merged = mergeProgress(stored, added);

    expect(merged.results).toHaveLength(keptResults);
    expect(merged.results[0]!.date).toBe(noon + 1);
    expect(merged.daily[dayOf(noon - 86_400_000)]!.lesson!.results).toBe(1);
    expect(merged.daily[dayOf(noon)]!.lesson!.results).toBe(1);
    expect(Object.keys(merged.keys.p!.instead).sort()).toEqual(Object.keys(wrongKeys(2)).sort());
  });

  it("takes a key named __proto__ as a key", () => {
    const stored = record({ keys: JSON.parse(`{"__proto__":${JSON.stringify(key(1, 0, 1))}}`) as Record<string, KeyStats> });
    const merged = mergeProgress(stored, record({ keys: JSON.parse(`{"__proto__":${JSON.stringify(key(2, 1, 0))}}`) as Record<string, KeyStats> }));
    expect(Object.getOwnPropertyDescriptor(merged.keys, "__proto__")?.value).toEqual(key(3, 1, 1));
  });
});
