import { expect, test } from "vitest";
import { wholePercent } from "./percent.ts";

test.each([
  { part: 0, whole: 3, percent: 0 },
  { part: 1, whole: 8, percent: 13 }, // 12.5
  { part: 23, whole: 40, percent: 58 }, // 57.5, which floats put just below the half
  { part: 29, whole: 200, percent: 15 }, // 14.5, likewise
  { part: 3, whole: 3, percent: 100 },
  { part: 0, whole: 0, percent: 0 },
])("$part of $whole is $percent %", ({ part, whole, percent }) => {
  expect(wholePercent(part, whole)).toBe(percent);
});

test("every share of wholes up to 400 is the nearest whole percent, halves up", () => {
  const wrong: string[] = [];
  for (let whole = 1; whole <= 400; whole += 1) {
    for (let part = 0; part <= whole; part += 1) {
      const percent = wholePercent(part, whole);
      // percent - 1/2 <= 100 part / whole < percent + 1/2, times 2 whole: -whole < twiceError <= whole.
      const twiceError = 2 * percent * whole - 200 * part;
      if (twiceError <= -whole || twiceError > whole) wrong.push(`${part} of ${whole} gave ${percent}`);
    }
  }
  expect(wrong).toEqual([]);
});
