/** Levels up to this many exercises list every one; larger ones list a window around the chosen exercise. */
export const listedExercises = 2000;

/**
 * The exercise indices the selector offers: all of them for an ordinary level, else the first, the last and
 * the chosen one with its neighbours, so a dictionary of any size never builds a hundred thousand options.
 */
export function exerciseOptionIndices(count: number, chosen: number): number[] {
  if (count <= listedExercises + 2) return Array.from({ length: count }, (_, index) => index);
  const half = listedExercises / 2;
  const start = Math.max(1, Math.min(chosen - half, count - 1 - listedExercises));
  const around = Array.from({ length: listedExercises }, (_, index) => start + index);
  return [0, ...around, count - 1];
}
