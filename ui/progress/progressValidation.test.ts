import { describe, expect, it } from "vitest";
import { emptyProgress, progressVersion } from "./progressRecord.ts";
import { parseProgress } from "./progressValidation.ts";

const valid = {
  ...emptyProgress(),
  keys: { p: { presses: 3, errors: 1, times: Array(11).fill(0), instead: { q: 1 } } },
  results: [{ screen: "lesson", level: "beginner", length: 5, timeMs: 900, netWpm: 60, grossWpm: 66, accuracy: 83, errors: 1, date: 1 }],
  daily: { "2026-01-02": { car: { results: 1, timeMs: 1, chars: 1, errors: 0, keys: 1, bestNetWpm: 1 } } },
  exercises: { "lesson/beginner/x": { finished: 1, bestNetWpm: 1, bestAccuracy: 100, last: 1 } },
  places: { lesson: { level: "advanced", index: 3 } },
};
const withField = (path: string[], value: unknown) => {
  const copy = structuredClone(valid) as Record<string, unknown>;
  let holder = copy as Record<string, unknown>;
  for (const name of path.slice(0, -1)) holder = holder[name] as Record<string, unknown>;
  holder[path.at(-1)!] = value;
  return JSON.stringify(copy);
};

describe("parseProgress", () => {
  it("accepts a well-formed record as it is", () => {
    expect(parseProgress(JSON.stringify(valid))).toEqual({ kind: "ok", record: valid });
  });

  it("keeps only the fields it knows, so what it read can be written again", () => {
    const extra = { ...structuredClone(valid), note: "" } as Record<string, unknown>;
    (extra.results as Record<string, unknown>[])[0]!.comment = "x";
    const deep = JSON.stringify(extra).replace('"note":""', `"note":${"[".repeat(100_000)}${"]".repeat(100_000)}`);
    const parsed = parseProgress(deep);
    expect(parsed).toEqual({ kind: "ok", record: valid });
    expect(() => JSON.stringify(parsed.kind === "ok" && parsed.record)).not.toThrow();
  });

  it("takes a key named __proto__ as a key, not as the record's prototype", () => {
    const json = withField(["keys"], {}).replace('"keys":{}', `"keys":{"__proto__":${JSON.stringify(valid.keys.p)}}`);
    const parsed = parseProgress(json);
    expect(parsed.kind === "ok" && Object.keys(parsed.record.keys)).toEqual(["__proto__"]);
    expect(parsed.kind === "ok" && Object.getPrototypeOf(parsed.record.keys)).toBe(Object.prototype);
  });

  it("recognises a record of a newer version", () => {
    expect(parseProgress(withField(["version"], progressVersion + 1))).toEqual({ kind: "future", version: progressVersion + 1 });
  });

  it.each([
    { name: "not JSON", json: "{ version: 1", reason: "it is not JSON" },
    { name: "a list", json: "[]", reason: "the file is not an object" },
    { name: "no version", json: "{}", reason: "it has no version" },
    { name: "an older version", json: withField(["version"], 0), reason: "version 0 is unknown" },
    { name: "missing keys", json: withField(["keys"], undefined), reason: "keys is not an object" },
    { name: "a negative count", json: withField(["keys", "p", "presses"], -1), reason: "presses of p is not a count" },
    { name: "more errors than presses", json: withField(["keys", "p", "errors"], 4), reason: "key p has more errors than presses" },
    { name: "a short time histogram", json: withField(["keys", "p", "times"], [1]), reason: "times of p are not 11 counts" },
    { name: "an unknown screen", json: withField(["results", "0", "screen"], "chess"), reason: "result 1 names no screen" },
    { name: "a text for a number", json: withField(["results", "0", "netWpm"], "fast"), reason: "netWpm of result 1 is not a count" },
    { name: "a score of 1e999", json: withField(["results", "0", "score"], 0).replace('"score":0', '"score":1e999'), reason: "score of result 1 is not a number" },
    { name: "a score of null", json: withField(["results", "0", "score"], null), reason: "score of result 1 is not a number" },
    { name: "a date in the year 10000", json: withField(["results", "0", "date"], Date.UTC(10000, 0, 1)), reason: "date of result 1 is not a date" },
    { name: "a date before 1970", json: withField(["results", "0", "date"], -1), reason: "date of result 1 is not a date" },
    { name: "a huge time", json: withField(["results", "0", "timeMs"], 1e300), reason: "timeMs of result 1 is not a count" },
    { name: "an exercise last finished before 1970", json: withField(["exercises", "lesson/beginner/x", "last"], -5), reason: "last of lesson/beginner/x is not a date" },
    { name: "a bad day", json: withField(["daily"], { yesterday: {} }), reason: '"yesterday" is not a day' },
    { name: "a fractional place", json: withField(["places", "lesson", "index"], 1.5), reason: "index of place lesson is not an index" },
  ])("refuses $name", ({ json, reason }) => {
    expect(parseProgress(json)).toEqual({ kind: "invalid", reason });
  });
});
