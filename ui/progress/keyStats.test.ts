import { describe, expect, it } from "vitest";
import { addKeyPress, medianPressTime } from "./keyStats.ts";
import { emptyProgress } from "./progressRecord.ts";

describe("addKeyPress", () => {
  it.each([
    { name: "a right key is counted and timed", key: { pressed: "p", expected: "p", correct: true }, gap: 220, presses: 1, errors: 0, timed: 1, instead: {} },
    { name: "a wrong key is counted against the expected one", key: { pressed: "q", expected: "p", correct: false }, gap: 220, presses: 1, errors: 1, timed: 0, instead: { q: 1 } },
    { name: "an attempt's first key has no time", key: { pressed: "p", expected: "p", correct: true }, gap: undefined, presses: 1, errors: 0, timed: 0, instead: {} },
    { name: "a pause is not typing speed", key: { pressed: "p", expected: "p", correct: true }, gap: 5001, presses: 1, errors: 0, timed: 0, instead: {} },
  ])("$name", ({ key, gap, presses, errors, timed, instead }) => {
    const record = emptyProgress();
    addKeyPress(record, key, gap);
    const stats = record.keys.p!;
    expect({ presses: stats.presses, errors: stats.errors, timed: stats.times.reduce((a, b) => a + b), instead: stats.instead }).toEqual({ presses, errors, timed, instead });
  });

  it("counts nothing per key when no key of the layout types the expected character", () => {
    const record = emptyProgress();
    addKeyPress(record, { pressed: "q", correct: false }, 100);
    expect(record.keys).toEqual({});
  });

  it("keeps at most twelve different wrong keys, dropping the rarest", () => {
    const record = emptyProgress();
    const wrong = (pressed: string) => addKeyPress(record, { pressed, expected: "p", correct: false }, 100);
    wrong("a");
    wrong("a");
    for (const pressed of "bcdefghijkl") wrong(pressed);
    wrong("z");
    expect(Object.keys(record.keys.p!.instead)).toHaveLength(12);
    expect(record.keys.p!.instead).toMatchObject({ a: 2, z: 1 });
    expect(record.keys.p!.instead.b).toBeUndefined();
  });
});

describe("medianPressTime", () => {
  it.each([
    { gaps: [], median: undefined },
    { gaps: [100], median: 75 },
    { gaps: [100, 180, 450, 460, 470], median: 450 },
    { gaps: [3000, 4000], median: 3250 },
  ])("of $gaps is $median ms (the middle of its bucket)", ({ gaps, median }) => {
    const record = emptyProgress();
    addKeyPress(record, { pressed: "p", expected: "p", correct: false }, 100);
    for (const gap of gaps) addKeyPress(record, { pressed: "p", expected: "p", correct: true }, gap);
    expect(medianPressTime(record.keys.p!)).toBe(median);
  });
});
