// User-perceived characters (extended grapheme clusters): one Backspace removes one whole cluster.

type GraphemeSplitter = (text: string) => string[];

const combiningMark = /^\p{M}$/u;

/** Stand-in where no segmenter exists: a non-mark with the combining marks that follow it. */
function splitAtNonMarks(text: string): string[] {
  const segments: string[] = [];
  for (const character of text) {
    const last = segments.length - 1;
    if (last >= 0 && combiningMark.test(character)) segments[last] += character;
    else segments.push(character); // a run of marks at the very start also opens a segment of its own
  }
  return segments;
}

function createSplitter(): GraphemeSplitter {
  if (typeof Intl === "undefined" || typeof Intl.Segmenter !== "function") return splitAtNonMarks;
  // The root locale keeps the clusters the same whatever the user's language.
  const segmenter = new Intl.Segmenter("und", { granularity: "grapheme" });
  return (text) => Array.from(segmenter.segment(text), ({ segment }) => segment);
}

const splitter = createSplitter();

/** The text's user-perceived characters in order; joined they give the text back. */
export function splitGraphemes(text: string): string[] {
  return text === "" ? [] : splitter(text);
}

/** The text without its last user-perceived character. */
export function dropLastGrapheme(text: string): string {
  return splitGraphemes(text).slice(0, -1).join("");
}

/** Replaces each user-perceived character through `table`, trying its lower-case form second. */
export function mapTextByGraphemes(text: string, table: ReadonlyMap<string, string>): string {
  return splitGraphemes(text)
    .map((grapheme) => table.get(grapheme) ?? table.get(grapheme.toLowerCase()) ?? grapheme)
    .join("");
}
