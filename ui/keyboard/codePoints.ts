export interface PlacedCodePoint {
  readonly character: string;
  /** Position of the code point in UTF-16 code units, the unit typed texts are compared in. */
  readonly offset: number;
}

/** The text's code points with their offsets: typing screens draw one box per code point. */
export function placedCodePoints(text: string): PlacedCodePoint[] {
  const placed: PlacedCodePoint[] = [];
  let offset = 0;
  for (const character of text) {
    placed.push({ character, offset });
    offset += character.length;
  }
  return placed;
}
