import { splitGraphemes } from "../keyboard/graphemes.ts";

/**
 * The longest exercise, in code units: a longer text makes the lesson screen shrink its keyboard and scroll
 * the text, and reads as more than a sentence.
 */
export const longestExercise = 180;

const sectionMark = "\u104B"; // ။ ends a sentence
const clauseMark = "\u104A"; // ၊ ends a clause
/** Closing quotes and brackets stay with the sentence they close. */
const closing = /^[\p{Pe}\p{Pf}"']$/u;

/** The pieces of `line` after each `mark` and the closing punctuation that follows it; joined, `line` again. */
function cutAfterMarks(line: string, mark: string): string[] {
  const pieces: string[] = [];
  let start = 0;
  // indexOf, not a test of every character: texts run to many thousands of characters.
  for (let found = line.indexOf(mark); found >= 0; found = line.indexOf(mark, start)) {
    let end = found + mark.length;
    while (end < line.length && closing.test(line.charAt(end))) end += 1;
    pieces.push(line.slice(start, end));
    start = end;
  }
  if (start < line.length) pieces.push(line.slice(start));
  return pieces;
}

/**
 * How long the exercise that starts `rest` is, in code units: up to the last clause mark that fits, else
 * the last space, else the last cluster that fits; a cluster longer than the bound is taken whole.
 */
function pieceLength(clusters: readonly string[]): number {
  let length = 0;
  let afterClause = 0;
  let afterSpace = 0;
  for (let index = 0; index < clusters.length; index += 1) {
    const cluster = clusters[index]!;
    if (length + cluster.length > longestExercise) break;
    length += cluster.length;
    if (cluster.includes(clauseMark) || (closing.test(cluster) && index > 0 && afterClause === length - cluster.length)) {
      afterClause = length;
    } else if (cluster === " " && index > 0) afterSpace = length;
  }
  return afterClause || afterSpace || length || clusters[0]!.length;
}

/**
 * The clusters at the start of `text`, at least `longestExercise` code units of them where the text is
 * that long. Only a stretch is segmented: segmenting grows faster than the length of the text.
 */
function leadingClusters(text: string): string[] {
  for (let stretch = longestExercise + 16; ; stretch *= 2) {
    const clusters = splitGraphemes(text.slice(0, stretch));
    // The last cluster may be cut off by the stretch; the first is whole unless it reaches the end.
    if (stretch >= text.length || clusters[0]!.length < stretch) return stretch >= text.length ? clusters : clusters.slice(0, -1);
  }
}

/** A sentence longer than the bound, cut at clause marks or spaces, or else between clusters. */
function withinBound(sentence: string): string[] {
  if (sentence.length <= longestExercise) return [sentence];
  const pieces: string[] = [];
  for (let start = 0; start < sentence.length; ) {
    const rest = sentence.slice(start);
    const end = rest.length <= longestExercise ? rest.length : pieceLength(leadingClusters(rest));
    pieces.push(rest.slice(0, end));
    start += end;
  }
  return pieces;
}

/**
 * A normalised text as exercises, in order: one per sentence (ended by ။ or a line end), a sentence longer
 * than the bound cut at its clause marks (၊), spaces or clusters. Spaces at the ends of an exercise go.
 */
export function splitIntoExercises(text: string): string[] {
  return text
    .split("\n")
    .flatMap((line) => cutAfterMarks(line, sectionMark))
    .flatMap(withinBound)
    .map((exercise) => exercise.trim())
    .filter((exercise) => exercise !== "");
}
