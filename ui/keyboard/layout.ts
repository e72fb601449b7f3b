// The West Pwo Karen layout on the 47 character keys of a US-QWERTY keyboard.
// Karen outputs are written as \u escapes so each can be checked code point by code point.

/** The character keys row by row (row 1 is the digit row), named by their unshifted US character. */
export const characterKeyRows = [
  ["`", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "="],
  ["q", "w", "e", "r", "t", "y", "u", "i", "o", "p", "[", "]", "\\"],
  ["a", "s", "d", "f", "g", "h", "j", "k", "l", ";", "'"],
  ["z", "x", "c", "v", "b", "n", "m", ",", ".", "/"],
] as const;

/** A physical character key, named by the character it reports without Shift on a US layout. */
export type LayoutKey = (typeof characterKeyRows)[number][number];

/** All character keys in row order. */
export const layoutKeys: readonly LayoutKey[] = characterKeyRows.flat();

export interface KeyLayoutEntry {
  /** Typed without Shift. */
  readonly lower: string;
  /** Typed with Shift. */
  readonly upper: string;
  /** Drawn width on the on-screen keyboard at scale 1, in pixels. */
  readonly width: number;
}

const characterKeyWidth = 40;

function characterKey(lower: string, upper: string): KeyLayoutEntry {
  return { lower, upper, width: characterKeyWidth };
}

export const keyLayout: Readonly<Record<LayoutKey, KeyLayoutEntry>> = {
  "`": characterKey("\u1016\u103B\u102D\u1069\u1037", "\u103D\u1037"),
  "1": characterKey("\u1041", "!"),
  "2": characterKey("\u1042", "\u1052"),
  "3": characterKey("\u1043", "#"),
  "4": characterKey("\u1044", "$"),
  "5": characterKey("\u1045", "%"),
  "6": characterKey("\u1046", "^"),
  "7": characterKey("\u1047", "\u101B"),
  "8": characterKey("\u1048", "*"),
  "9": characterKey("\u1049", "("),
  "0": characterKey("\u1040", ")"),
  "-": characterKey("-", "\u1012\u1039\u1013"),
  "=": characterKey("=", "+"),

  q: characterKey("\u1006", "\u1069"),
  w: characterKey("\u1010", "\u106A"),
  e: characterKey("\u1014", "\u106B"),
  r: characterKey("\u1019", "\u106C"),
  t: characterKey("\u1021", "\u106D"),
  y: characterKey("\u1015", "\u1069\u1037"),
  u: characterKey("\u1000", "\u106A\u1037"),
  i: characterKey("\u1004", "\u106B\u1037"),
  o: characterKey("\u1065", "\u1067"),
  p: characterKey("\u1005", "\u1068"),
  "[": characterKey("\u101F", "\u1027"),
  "]": characterKey("\u2019", "\u2019"),
  "\\": characterKey("\u1014\u102E\u106A", "\u1060\u103D"),

  a: characterKey("\u1066", "\u1061"),
  s: characterKey("\u103B", "\u103E"),
  d: characterKey("\u102D", "\u102E"),
  f: characterKey("\u1060", "\u101D"),
  g: characterKey("\u102B", "\u103D"),
  h: characterKey("\u1037", "\u1036"),
  j: characterKey("\u103C", "\u1032"),
  k: characterKey("\u102F", "\u1012"),
  l: characterKey("\u1030", "\u101C\u102E\u106B"),
  ";": characterKey("\u1038", "\u1002"),
  "'": characterKey("\u201D", "\u201D"),

  z: characterKey("\u1016", "\u1007"),
  x: characterKey("\u1011", "\u103E\u1030"),
  c: characterKey("\u1001", "\u1017\u102F"),
  v: characterKey("\u101C", "\u101B\u103D\u103E"),
  b: characterKey("\u1018", "\u101A"),
  n: characterKey("\u100A", "\u104A"),
  m: characterKey("\u100E", "\u104B"),
  ",": characterKey(",", "<"),
  ".": characterKey(".", ">"),
  "/": characterKey("?", "/"),
};

/** The key value a US layout reports for each key with Shift held; also the key's shifted US legend. */
export const shiftedKeyValues: Readonly<Record<LayoutKey, string>> = {
  "`": "~", "1": "!", "2": "@", "3": "#", "4": "$", "5": "%", "6": "^",
  "7": "&", "8": "*", "9": "(", "0": ")", "-": "_", "=": "+",
  q: "Q", w: "W", e: "E", r: "R", t: "T", y: "Y", u: "U", i: "I", o: "O", p: "P",
  "[": "{", "]": "}", "\\": "|",
  a: "A", s: "S", d: "D", f: "F", g: "G", h: "H", j: "J", k: "K", l: "L", ";": ":", "'": '"',
  z: "Z", x: "X", c: "C", v: "V", b: "B", n: "N", m: "M", ",": "<", ".": ">", "/": "?",
};

/** Keys typed with the left hand; every other character key belongs to the right hand. */
export const leftHandKeys: ReadonlySet<LayoutKey> = new Set<LayoutKey>([
  "`", "1", "2", "3", "4", "5",
  "q", "w", "e", "r", "t",
  "a", "s", "d", "f", "g",
  "z", "x", "c", "v", "b",
]);
