import { expect, test } from "vitest";
import { practiceKeyboardScale } from "./practiceKeyboardScale.ts";

test.each([
  { name: "the row's height limits a wide row", rowWidth: 1200, rowHeight: 157, windowInnerHeight: 900, scale: 0.5 },
  { name: "the row's width limits a tall row", rowWidth: 360, rowHeight: 400, windowInnerHeight: 900, scale: 0.5 },
  { name: "a tiny row stops at the floor", rowWidth: 100, rowHeight: 100, windowInnerHeight: 900, scale: 0.38 },
  { name: "windows up to 960 px high cap at 0.94", rowWidth: 2000, rowHeight: 2000, windowInnerHeight: 960, scale: 0.94 },
  { name: "windows up to 1080 px high cap at 1.02", rowWidth: 2000, rowHeight: 2000, windowInnerHeight: 1080, scale: 1.02 },
  { name: "taller windows cap at 1.35", rowWidth: 2000, rowHeight: 2000, windowInnerHeight: 1081, scale: 1.35 },
  { name: "an unmeasured row keeps the scale", rowWidth: 0, rowHeight: 0, windowInnerHeight: 900, scale: 0.7 },
])("$name", ({ rowWidth, rowHeight, windowInnerHeight, scale }) => {
  expect(practiceKeyboardScale({ rowWidth, rowHeight, windowInnerHeight, currentScale: 0.7 })).toBeCloseTo(scale, 6);
});

test("a change below 0.01 keeps the current scale", () => {
  expect(practiceKeyboardScale({ rowWidth: 0.705 * 688 + 16, rowHeight: 2000, windowInnerHeight: 900, currentScale: 0.7 })).toBe(0.7);
});
