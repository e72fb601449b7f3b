/**
 * A uniformly random index of a list of `count` entries that differs from `current`, drawing again until it
 * does; with fewer than two entries there is no other index and `current` is returned.
 */
export function pickOtherIndex(count: number, current: number, random: () => number): number {
  if (count < 2) return current;
  let index = current;
  while (index === current) index = Math.floor(random() * count);
  return index;
}
