export interface PlacedCodePoint {
  readonly character: string;
  /** Position of the code point in UTF-16 code units, the unit typed texts are compared in. */
  readonly offset: number;
}

/** Code units drawn around the typing position of a long text; a box per code point of a whole book stalls the page. */
export const drawnStretchLength = 1000;

/**
 * The part of a text that typing screens draw, in code units: the whole of a text up to twice the stretch,
 * else the stretch the position lies in and the next one, so each key press redraws a bounded number of boxes.
 */
export function drawnStretch(textLength: number, position: number): { readonly start: number; readonly end: number } {
  if (textLength <= 2 * drawnStretchLength) return { start: 0, end: textLength };
  const start = Math.min(position, textLength - 1) - (Math.min(position, textLength - 1) % drawnStretchLength);
  return { start, end: Math.min(textLength, start + 2 * drawnStretchLength) };
}

/** The code points of `text` from `start` to `end` (code units) with their offsets in the whole text. */
export function placedCodePoints(text: string, start = 0, end = text.length): PlacedCodePoint[] {
  const placed: PlacedCodePoint[] = [];
  let offset = start;
  for (const character of text.slice(start, end)) {
    placed.push({ character, offset });
    offset += character.length;
  }
  return placed;
}

/** A combining mark is shown on a dotted circle, as it would otherwise lean on the text before it. */
export function standalone(character: string): string {
  return /^\p{M}$/u.test(character) ? `\u25CC${character}` : character;
}
