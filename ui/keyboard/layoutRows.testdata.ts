// The layout as the learner is promised it: for each of the 47 character keys, its key value without
// and with Shift and the code points each types. Written out independently of keyLayout, so
// tests can check the layout and type through it without trusting the code under test.

export interface LayoutRow {
  /** The key value without Shift, which also names the physical key. */
  readonly key: string;
  /** The key value a US layout reports with Shift held. */
  readonly shifted: string;
  readonly lower: string;
  readonly upper: string;
}

export const layoutRows: readonly LayoutRow[] = [
  { key: "`", shifted: "~", lower: "\u1016\u103B\u102D\u1069\u1037", upper: "\u103D\u1037" },
  { key: "1", shifted: "!", lower: "\u1041", upper: "\u0021" },
  { key: "2", shifted: "@", lower: "\u1042", upper: "\u1052" },
  { key: "3", shifted: "#", lower: "\u1043", upper: "\u0023" },
  { key: "4", shifted: "$", lower: "\u1044", upper: "\u0024" },
  { key: "5", shifted: "%", lower: "\u1045", upper: "\u0025" },
  { key: "6", shifted: "^", lower: "\u1046", upper: "\u005E" },
  { key: "7", shifted: "&", lower: "\u1047", upper: "\u101B" },
  { key: "8", shifted: "*", lower: "\u1048", upper: "\u002A" },
  { key: "9", shifted: "(", lower: "\u1049", upper: "\u0028" },
  { key: "0", shifted: ")", lower: "\u1040", upper: "\u0029" },
  { key: "-", shifted: "_", lower: "\u002D", upper: "\u1012\u1039\u1013" },
  { key: "=", shifted: "+", lower: "\u003D", upper: "\u002B" },
  { key: "q", shifted: "Q", lower: "\u1006", upper: "\u1069" },
  { key: "w", shifted: "W", lower: "\u1010", upper: "\u106A" },
  { key: "e", shifted: "E", lower: "\u1014", upper: "\u106B" },
  { key: "r", shifted: "R", lower: "\u1019", upper: "\u106C" },
  { key: "t", shifted: "T", lower: "\u1021", upper: "\u106D" },
  { key: "y", shifted: "Y", lower: "\u1015", upper: "\u1069\u1037" },
  { key: "u", shifted: "U", lower: "\u1000", upper: "\u106A\u1037" },
  { key: "i", shifted: "I", lower: "\u1004", upper: "\u106B\u1037" },
  { key: "o", shifted: "O", lower: "\u1065", upper: "\u1067" },
  { key: "p", shifted: "P", lower: "\u1005", upper: "\u1068" },
  { key: "[", shifted: "{", lower: "\u101F", upper: "\u1027" },
  { key: "]", shifted: "}", lower: "\u2019", upper: "\u2019" },
  { key: "\u005C", shifted: "|", lower: "\u1014\u102E\u106A", upper: "\u1060\u103D" },
  { key: "a", shifted: "A", lower: "\u1066", upper: "\u1061" },
  { key: "s", shifted: "S", lower: "\u103B", upper: "\u103E" },
  { key: "d", shifted: "D", lower: "\u102D", upper: "\u102E" },
  { key: "f", shifted: "F", lower: "\u1060", upper: "\u101D" },
  { key: "g", shifted: "G", lower: "\u102B", upper: "\u103D" },
  { key: "h", shifted: "H", lower: "\u1037", upper: "\u1036" },
  { key: "j", shifted: "J", lower: "\u103C", upper: "\u1032" },
  { key: "k", shifted: "K", lower: "\u102F", upper: "\u1012" },
  { key: "l", shifted: "L", lower: "\u1030", upper: "\u101C\u102E\u106B" },
  { key: ";", shifted: ":", lower: "\u1038", upper: "\u1002" },
  { key: "'", shifted: "\u0022", lower: "\u201D", upper: "\u201D" },
  { key: "z", shifted: "Z", lower: "\u1016", upper: "\u1007" },
  { key: "x", shifted: "X", lower: "\u1011", upper: "\u103E\u1030" },
  { key: "c", shifted: "C", lower: "\u1001", upper: "\u1017\u102F" },
  { key: "v", shifted: "V", lower: "\u101C", upper: "\u101B\u103D\u103E" },
  { key: "b", shifted: "B", lower: "\u1018", upper: "\u101A" },
  { key: "n", shifted: "N", lower: "\u100A", upper: "\u104A" },
  { key: "m", shifted: "M", lower: "\u100E", upper: "\u104B" },
  { key: ",", shifted: "<", lower: "\u002C", upper: "\u003C" },
  { key: ".", shifted: ">", lower: "\u002E", upper: "\u003E" },
  { key: "/", shifted: "?", lower: "\u003F", upper: "\u002F" },
];
