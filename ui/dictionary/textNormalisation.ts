import { isTypedByKey } from "./typability.ts";

/** A pasted or opened text made tidy, with what was taken out of it. */
export interface NormalisedText {
  readonly text: string;
  /** Zero-width, control and other characters that nobody sees and no key types. */
  readonly invisibleRemoved: number;
  /** Spaces at the ends of lines and within runs of spaces. */
  readonly spacesRemoved: number;
  /** Blank lines beyond one between paragraphs, and at the start and end. */
  readonly blankLinesRemoved: number;
}

const lineEnd = /\r\n|[\r\n\v\f\u0085\u2028\u2029]/gu;
/** Tabs and every kind of space become a plain space. */
const anySpace = /[\t\p{Zs}]/gu;
/** Controls, format characters (zero-width spaces and joiners, direction marks, BOM) and lone surrogates. */
const invisible = /[\p{Cc}\p{Cf}\p{Cs}]/gu;

function count(text: string, character: string): number {
  let found = 0;
  for (let index = text.indexOf(character); index !== -1; index = text.indexOf(character, index + 1)) found += 1;
  return found;
}

/**
 * Line ends made "\n", spaces made plain, invisible characters that no key types removed, runs of spaces
 * made one, lines trimmed, and at most one blank line kept between paragraphs.
 */
export function normaliseText(raw: string): NormalisedText {
  let invisibleRemoved = 0;
  const visible = raw
    .replace(lineEnd, "\n")
    .replace(anySpace, " ")
    .replace(invisible, (character) => {
      if (character === "\n" || isTypedByKey(character)) return character;
      invisibleRemoved += 1;
      return "";
    });
  const lines = visible.split("\n").map((line) => line.replace(/ {2,}/g, " ").trim());
  const kept: string[] = [];
  for (const line of lines) {
    if (line === "" && (kept.length === 0 || kept.at(-1) === "")) continue;
    kept.push(line);
  }
  if (kept.at(-1) === "") kept.pop();
  const text = kept.join("\n");
  return {
    text,
    invisibleRemoved,
    spacesRemoved: count(visible, " ") - count(text, " "),
    blankLinesRemoved: lines.filter((line) => line === "").length - kept.filter((line) => line === "").length,
  };
}
