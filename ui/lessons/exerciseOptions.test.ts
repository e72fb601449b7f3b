import { expect, test } from "vitest";
import { exerciseOptionIndices, listedExercises } from "./exerciseOptions.ts";

test("an ordinary level lists every exercise", () => {
  expect(exerciseOptionIndices(1474, 3)).toEqual(Array.from({ length: 1474 }, (_, index) => index));
});

test.each([0, 1, 74_892, 149_783, 149_784])("a level of 149785 lists a bounded window holding %i, the first and the last", (chosen) => {
  const indices = exerciseOptionIndices(149_785, chosen);

  expect(indices.length).toBeLessThanOrEqual(listedExercises + 2);
  expect(indices).toContain(chosen);
  expect(indices[0]).toBe(0);
  expect(indices.at(-1)).toBe(149_784);
  expect(new Set(indices).size).toBe(indices.length);
  expect([...indices].sort((a, b) => a - b)).toEqual(indices);
});

test("just above the listed number every index still appears once", () => {
  const indices = exerciseOptionIndices(listedExercises + 3, 5);
  expect(new Set(indices).size).toBe(indices.length);
  expect(indices.at(-1)).toBe(listedExercises + 2);
});
