/** A uniform random number in [0, 1); `Math.random` in the product, a fixed sequence in tests. */
export type Random = () => number;

/** A uniform index into a list of `length` entries. */
export function drawIndex(length: number, random: Random): number {
  return Math.floor(random() * length);
}

/** A uniform pick from a non-empty list. */
export function drawFrom<T>(list: readonly T[], random: Random): T {
  const entry = list[drawIndex(list.length, random)];
  if (entry === undefined) throw new RangeError("a draw needs a non-empty list and a number in [0, 1)");
  return entry;
}

/**
 * A uniform pick that differs from `previous` while the list allows it: an empty list gives "", a list of
 * one its only entry, a longer one is drawn again until the pick is not `previous`.
 */
export function pickDifferent(list: readonly string[], previous: string | undefined, random: Random): string {
  const [first] = list;
  if (first === undefined) return "";
  // A list whose entries all equal `previous` (one entry, or repeats of it) would never end the loop.
  if (list.every((entry) => entry === previous)) return first;
  let pick = drawFrom(list, random);
  while (pick === previous) pick = drawFrom(list, random);
  return pick;
}
