import { expect, test } from "vitest";
import { lessonKeyboardScale } from "./keyboardScale.ts";

const tall = 2000;

test.each([
  { name: "a 688 px area nearly fills the natural size", areaWidth: 688, areaHeight: tall, windowInnerHeight: 900, textLength: 50, scale: 686 / 688 },
  { name: "a low area limits a wide one", areaWidth: 2000, areaHeight: 141, windowInnerHeight: 900, textLength: 50, scale: 0.5 },
  { name: "a narrow area stops at the floor", areaWidth: 300, areaHeight: tall, windowInnerHeight: 900, textLength: 50, scale: 0.46 },
  { name: "a very low area stops at the floor", areaWidth: 2000, areaHeight: 60, windowInnerHeight: 900, textLength: 50, scale: 0.46 },
  { name: "a window 1050 px high caps at 1.1", areaWidth: 2000, areaHeight: tall, windowInnerHeight: 1050, textLength: 50, scale: 1.1 },
  { name: "a window 1051 px high allows 1.35", areaWidth: 2000, areaHeight: tall, windowInnerHeight: 1051, textLength: 180, scale: 1.35 },
  { name: "a text of 181 code units caps at 1.1", areaWidth: 2000, areaHeight: tall, windowInnerHeight: 1200, textLength: 181, scale: 1.1 },
  { name: "an unmeasured area keeps the scale", areaWidth: 0, areaHeight: 0, windowInnerHeight: 900, textLength: 50, scale: 0.5 },
])("$name", ({ areaWidth, areaHeight, windowInnerHeight, textLength, scale }) => {
  expect(lessonKeyboardScale({ areaWidth, areaHeight, windowInnerHeight, textLength, currentScale: 0.5 })).toBeCloseTo(scale, 6);
});

test("a change below 0.01 keeps the current scale and one of 0.01 takes the new one", () => {
  const at = (areaWidth: number) =>
    lessonKeyboardScale({ areaWidth, areaHeight: tall, windowInnerHeight: 900, textLength: 50, currentScale: 0.8 });

  expect(at(0.805 * 688 + 2)).toBe(0.8);
  expect(at(0.81 * 688 + 2)).toBeCloseTo(0.81, 6);
});
