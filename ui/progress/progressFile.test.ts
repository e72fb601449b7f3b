import { describe, expect, it } from "vitest";
import { importFile, importText, largestProgressFileBytes } from "./progressFile.ts";
import { emptyProgress, keptDays, keptExercises, keptResults, keptWrongKeys, type Result } from "./progressRecord.ts";

const day = 86_400_000;
const start = Date.UTC(2024, 0, 1, 12);

function result(date: number): Result {
  return { screen: "practice", level: "dictionary", length: 4, timeMs: 2000, netWpm: 24, grossWpm: 24, accuracy: 100, errors: 0, date };
}

/** A file as the file picker gives it; `read` says whether its contents were asked for. */
function chosenFile(size: number, text: () => Promise<string>) {
  const file = { size, read: false, text: () => ((file.read = true), text()) };
  return file;
}

describe("importFile", () => {
  it("refuses a file above the stated size before reading it", async () => {
    const file = chosenFile(largestProgressFileBytes + 1, () => Promise.resolve(JSON.stringify(emptyProgress())));
    expect(await importFile(file as unknown as Blob)).toEqual({
      kind: "refused",
      message: "This file is larger than 5 MB, too large for a progress file; nothing was changed.",
    });
    expect(file.read).toBe(false);
  });

  it("says so when the file cannot be read", async () => {
    const file = chosenFile(10, () => Promise.reject(new DOMException("gone", "NotReadableError")));
    expect(await importFile(file as unknown as Blob)).toEqual({ kind: "refused", message: "This file could not be read; nothing was changed." });
  });
});

describe("importText", () => {
  it("holds a file from elsewhere to the bounds recording keeps", () => {
    const record = emptyProgress();
    const days = keptDays + 20;
    for (let index = 0; index < days; index += 1) {
      record.daily[new Date(start - (days - index) * day).toISOString().slice(0, 10)] = {
        car: { results: 1, timeMs: 1, chars: 1, errors: 0, keys: 1, bestNetWpm: 1 },
      };
    }
    record.results = Array.from({ length: keptResults + 30 }, (_, index) => result(start + index));
    for (let index = 0; index < keptExercises + 40; index += 1) {
      record.exercises[`practice/dictionary/w${index}`] = { finished: 1, bestNetWpm: 1, bestAccuracy: 1, last: start + index };
    }
    const instead = Object.fromEntries(Array.from({ length: keptWrongKeys + 3 }, (_, index) => [`k${index}`, index + 1]));
    record.keys.p = { presses: 1000, errors: 200, times: Array(11).fill(0), instead };

    const outcome = importText(JSON.stringify(record));
    if (outcome.kind !== "imported") throw new Error(outcome.message);
    const imported = outcome.record;

    expect(imported.results).toHaveLength(keptResults);
    expect(imported.results[0]!.date).toBe(start + 30);
    expect(Object.keys(imported.daily)).toHaveLength(keptDays);
    expect(Object.keys(imported.exercises)).toHaveLength(keptExercises);
    expect(imported.exercises["practice/dictionary/w39"]).toBeUndefined();
    expect(Object.keys(imported.keys.p!.instead)).toEqual(Array.from({ length: keptWrongKeys }, (_, index) => `k${index + 3}`));
  });
});
