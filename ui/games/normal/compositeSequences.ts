// Multi-character pieces of a target that the copying game highlights as one and tracks part by part.
// Each part is what one key press, or one unit of a system Karen layout, puts down.

const asat = "\u103A";

/** A composite text and the lists of parts that build it, in the order they are tried. */
export const compositeSequences: ReadonlyMap<string, readonly (readonly string[])[]> = new Map([
  ["\u1012\u103A", [["\u1012", asat]]],
  ["\u1065\u103A", [["\u1065", asat]]],
  ["\u103D\u1037", [["\u103D", "\u1037"]]],
  ["\u103E\u102F", [["\u103E", "\u102F"]]],
  ["\u103B\u1037", [["\u103B", "\u1037"]]],
  ["\u103E\u1037", [["\u103E", "\u1037"]]],
  ["\u1019\u103A", [["\u1019", asat]]],
  [
    "\u1062\u1062\u103A",
    [
      ["\u1062", "\u1062", asat],
      ["\u1062", "\u1062\u103A"],
    ],
  ],
  // Written with an apostrophe in some texts; the part that stands for it is the ASAT.
  ["\u1062\u1065'", [["\u1062", "\u1065", asat]]],
  [
    "\u1062\u1063'",
    [
      ["\u1062", "\u1063", asat],
      ["\u1062", "\u1063\u103A"],
    ],
  ],
  [
    "\u101C\u102E\u1064",
    [
      ["\u101C", "\u102E", "\u1064"],
      ["\u101C\u102E", "\u1064"],
    ],
  ],
  ["\u1012\u102E\u1038", [["\u1012", "\u102E", "\u1038"]]],
  ["\u1014\u1037\u1063\u103A", [["\u1014", "\u1037", "\u1063\u103A"]]],
]);

/** Longest composite key first, ties in table order, so the longest match wins. */
const keysByLength = [...compositeSequences.keys()].sort((a, b) => b.length - a.length);

/** The composite the target continues with at `position`, looking at most 4 code units ahead. */
export function compositeAt(target: string, position: number): string | undefined {
  const ahead = target.slice(position, position + 4);
  return keysByLength.find((key) => ahead.startsWith(key));
}
