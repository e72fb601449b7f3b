import { expect, it } from "vitest";
import { normalKeyboardScale } from "./normalKeyboardScale.ts";

it.each([
  { case: "fits the narrower side", width: 346, height: 600, current: 1, scale: 0.5 },
  { case: "fits a low region", width: 2000, height: 150, current: 1, scale: 0.5 },
  { case: "never above 1.35", width: 2000, height: 2000, current: 1, scale: 1.35 },
  { case: "never below 0.38", width: 100, height: 100, current: 1, scale: 0.38 },
  { case: "ignores a change under 0.01", width: 690 + 5, height: 600, current: 1, scale: 1 },
])("the keyboard scale $case", ({ width, height, current, scale }) => {
  expect(normalKeyboardScale(width, height, current)).toBeCloseTo(scale, 5);
});
