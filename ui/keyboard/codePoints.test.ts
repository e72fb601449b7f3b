import { expect, test } from "vitest";
import { drawnStretch, drawnStretchLength, placedCodePoints } from "./codePoints.ts";

test("a text up to twice the stretch is drawn whole", () => {
  expect(drawnStretch(2 * drawnStretchLength, 1500)).toEqual({ start: 0, end: 2 * drawnStretchLength });
});

test.each([
  { position: 0, start: 0 },
  { position: 2500, start: 2000 },
  { position: 999_999, start: 999_000 },
  { position: 1_000_000, start: 999_000 }, // finished: the last stretch stays
])("a long text at $position is drawn from $start, at most two stretches", ({ position, start }) => {
  const { start: from, end } = drawnStretch(1_000_000, position);
  expect(from).toBe(start);
  expect(end - from).toBeLessThanOrEqual(2 * drawnStretchLength);
  expect(end).toBeGreaterThan(Math.min(position, 999_999));
});

test("code points keep their offsets in the whole text", () => {
  expect(placedCodePoints("abcd", 1, 3)).toEqual([
    { character: "b", offset: 1 },
    { character: "c", offset: 2 },
  ]);
});
