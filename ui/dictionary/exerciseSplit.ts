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

/** The pieces of `line` after each of `marks` and the closing punctuation that follows it; joined, `line` again. */
function cutAfterMarks(line: string, marks: string): string[] {
  const pieces: string[] = [];
  let start = 0;
  for (let position = 0; position < line.length; position += 1) {
    if (!marks.includes(line.charAt(position))) continue;
    let end = position + 1;
    while (end < line.length && closing.test(line.charAt(end))) end += 1;
    pieces.push(line.slice(start, end));
    start = end;
    position = end - 1;
  }
  if (start < line.length) pieces.push(line.slice(start));
  return pieces;
}

/**
 * Where to end the piece of `clusters` that starts at `start`: after the last clause mark that fits, else the
 * last space, else the last cluster that fits.
 */
function pieceEnd(clusters: readonly string[], start: number): number {
  let length = 0;
  let afterClause = 0;
  let afterSpace = 0;
  let fitting = start;
  for (let index = start; index < clusters.length; index += 1) {
    const cluster = clusters[index]!;
    length += cluster.length;
    if (length > longestExercise) break;
    fitting = index + 1;
    if (cluster.includes(clauseMark) || (closing.test(cluster) && index > start && afterClause === index)) afterClause = index + 1;
    else if (cluster === " " && index > start) afterSpace = index + 1;
  }
  if (fitting === clusters.length) return fitting;
  // A single cluster longer than the bound is kept whole: an exercise never splits one.
  return afterClause || afterSpace || Math.max(fitting, start + 1);
}

/** A sentence longer than the bound, cut at clause marks or spaces, or else between clusters. */
function withinBound(sentence: string): string[] {
  if (sentence.length <= longestExercise) return [sentence];
  const clusters = splitGraphemes(sentence);
  const pieces: string[] = [];
  for (let start = 0; start < clusters.length; ) {
    const end = pieceEnd(clusters, start);
    pieces.push(clusters.slice(start, end).join(""));
    start = end;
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
