import { expect, test } from "vitest";
import { pickOtherIndex } from "./pickOtherIndex.ts";

function sequence(...values: number[]): () => number {
  let next = 0;
  return () => values[next++ % values.length]!;
}

test("draws again while the pick equals the current index", () => {
  expect(pickOtherIndex(4, 2, sequence(0.5, 0.6, 0.9))).toBe(3);
});

test.each([
  { count: 0, current: 0 },
  { count: 1, current: 0 },
])("with $count entries the index stays", ({ count, current }) => {
  expect(pickOtherIndex(count, current, () => 0)).toBe(current);
});
