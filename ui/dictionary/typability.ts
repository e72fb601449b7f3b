import { keyOutputs as typingPieces } from "../keyboard/mapping.ts";

// A learner can type a text on this layout when it cuts into key outputs (either layer) and spaces.
const charactersOfPieces: ReadonlySet<string> = new Set(typingPieces.flatMap((piece) => [...piece]));

// Looked up by first character, so a long text costs a few comparisons per position, not one per output.
const piecesByFirstCharacter = new Map<string, string[]>();
for (const piece of typingPieces) {
  const first = piece.charAt(0);
  piecesByFirstCharacter.set(first, [...(piecesByFirstCharacter.get(first) ?? []), piece]);
}

/** The furthest position up to which the text cuts into key outputs and spaces. */
function furthestTypedPosition(text: string): number {
  const reachable = new Array<boolean>(text.length + 1).fill(false);
  reachable[0] = true;
  let furthest = 0;
  for (let position = 0; position < text.length; position += 1) {
    if (!reachable[position]) continue;
    for (const piece of piecesByFirstCharacter.get(text.charAt(position)) ?? []) {
      if (text.startsWith(piece, position)) {
        reachable[position + piece.length] = true;
        furthest = Math.max(furthest, position + piece.length);
      }
    }
  }
  return furthest;
}

export function isTypable(text: string): boolean {
  return furthestTypedPosition(text) === text.length;
}

/**
 * The characters that keep a text from being typed: those no key output contains, or, when every
 * character is in some output but the text still does not cut into whole outputs (a "ဗ" without the
 * "ု" of its key), the character where every cut ends. Empty for a typable text.
 */
export function untypableCharacters(text: string): string[] {
  const furthest = furthestTypedPosition(text);
  if (furthest === text.length) return [];
  const foreign = [...new Set([...text].filter((character) => !charactersOfPieces.has(character)))];
  return foreign.length > 0 ? foreign : [text.charAt(furthest)];
}
