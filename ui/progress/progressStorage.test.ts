import { describe, expect, it } from "vitest";
import { emptyProgress, progressVersion, type Result } from "./progressRecord.ts";
import {
  blockedNotice,
  keptSetAsideCopies,
  loadProgress,
  progressStorageKey,
  saveProgress,
  setAsideKey,
  setAsideStorageKey,
  type ProgressStorage,
} from "./progressStorage.ts";

/** Local storage holding at most `room` characters of values, as a full profile refuses more. */
function fakeStorage(items: Record<string, string> = {}, room = Infinity): ProgressStorage & { items: Record<string, string> } {
  return {
    items,
    getItem: (key) => items[key] ?? null,
    setItem(key, value) {
      const others = Object.entries(items).filter(([name]) => name !== key).reduce((sum, [, text]) => sum + text.length, 0);
      if (others + value.length > room) throw new DOMException("full", "QuotaExceededError");
      items[key] = value;
    },
  };
}

const result = (date: number): Result => ({
  screen: "lesson", level: "beginner", length: 5, timeMs: 1000, netWpm: 60, grossWpm: 60, accuracy: 100, errors: 0, date,
});

describe("loadProgress", () => {
  it("starts empty and quiet when nothing is stored", () => {
    expect(loadProgress(fakeStorage())).toEqual({ record: emptyProgress() });
  });

  it.each([
    { name: "unreadable data", stored: "{broken" },
    { name: "data of a newer version", stored: JSON.stringify({ ...emptyProgress(), version: progressVersion + 1 }) },
  ])("sets $name aside, starts afresh and says so", ({ stored }) => {
    const storage = fakeStorage({ [progressStorageKey]: stored });
    const loaded = loadProgress(storage);
    expect(loaded.record).toEqual(emptyProgress());
    expect(loaded.notice).toMatch(/could not be read/);
    expect(storage.items[setAsideStorageKey]).toBe(stored);
  });

  it("keeps each unreadable record met under a key of its own, and the same one once", () => {
    const storage = fakeStorage({ [progressStorageKey]: "{first" });
    loadProgress(storage);
    storage.items[progressStorageKey] = "{second";
    loadProgress(storage);
    loadProgress(storage);

    expect(Array.from({ length: keptSetAsideCopies }, (_, index) => storage.items[setAsideKey(index)])).toEqual([
      "{first", "{second", undefined, undefined, undefined,
    ]);
  });

  it.each([
    { name: "every set-aside key is taken", items: Object.fromEntries(Array.from({ length: keptSetAsideCopies }, (_, index) => [setAsideKey(index), `{old ${index}`])), room: Infinity },
    { name: "the storage has no room for a copy", items: {}, room: 12 },
  ])("leaves unreadable data where it is and says so when $name", ({ items, room }) => {
    const storage = fakeStorage({ ...items, [progressStorageKey]: "{broken" }, room);
    const before = { ...storage.items };

    expect(loadProgress(storage)).toEqual({ record: emptyProgress(), notice: blockedNotice, blocked: true });
    expect(storage.items).toEqual(before);
  });

  it("reads back what was saved", () => {
    const storage = fakeStorage();
    const record = { ...emptyProgress(), results: [result(1)] };
    saveProgress(storage, record);
    expect(loadProgress(storage)).toEqual({ record });
  });
});

describe("saveProgress", () => {
  it("folds the oldest results into daily totals until a full storage takes the record", () => {
    const record = { ...emptyProgress(), results: Array.from({ length: 64 }, (_, index) => result(index * 1000)) };
    const room = JSON.stringify({ ...record, results: record.results.slice(0, 20) }).length + 200;
    const storage = fakeStorage({}, room);

    expect(saveProgress(storage, record)).toMatchObject({ saved: true });
    const saved = loadProgress(storage).record;
    expect(saved.results.length).toBeLessThan(64);
    expect(saved.results.at(-1)!.date).toBe(63_000); // the newest stay
    const folded = Object.values(saved.daily).reduce((sum, day) => sum + day.lesson!.results, 0);
    expect(folded + saved.results.length).toBe(64);
  });

  it("reports a record that does not fit even without results", () => {
    expect(saveProgress(fakeStorage({}, 10), emptyProgress())).toEqual({ saved: false, reason: "the storage is full" });
  });

  it.each([
    { name: "an infinite score", fields: { score: Infinity }, reason: "score of result 1 is not a number" },
    { name: "a date before 1970", fields: { date: -1 }, reason: "date of result 1 is not a date" },
    { name: "a date in the year 10000", fields: { date: Date.UTC(10000, 0, 1) }, reason: "date of result 1 is not a date" },
    { name: "a time of NaN", fields: { timeMs: NaN }, reason: "timeMs of result 1 is not a count" },
  ])("saves nothing it could not read back: $name", ({ fields, reason }) => {
    const storage = fakeStorage({ [progressStorageKey]: "kept" });
    const outcome = saveProgress(storage, { ...emptyProgress(), results: [{ ...result(1), ...fields }] });
    expect(outcome).toEqual({ saved: false, reason: `it could not be read back: ${reason}` });
    expect(storage.items[progressStorageKey]).toBe("kept");
  });
});
