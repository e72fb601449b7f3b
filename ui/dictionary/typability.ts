import { keyOutputs, keyOutputsAt, keyOutputsBeginningWith } from "../keyboard/mapping.ts";

// A learner can type a text on this layout when it cuts into key outputs (either layer) and spaces.
const charactersOfOutputs: ReadonlySet<string> = new Set(keyOutputs.flatMap((output) => [...output]));

/** True when some key output holds `character`: such a character is typed, never an invisible stray. */
export function isTypedByKey(character: string): boolean {
  return charactersOfOutputs.has(character);
}

/** The furthest position up to which the text cuts into key outputs and spaces. */
function furthestTypedPosition(text: string): number {
  const reachable = new Array<boolean>(text.length + 1).fill(false);
  reachable[0] = true;
  let furthest = 0;
  for (let position = 0; position < text.length; position += 1) {
    if (!reachable[position]) continue;
    for (const output of keyOutputsAt(text, position)) {
      reachable[position + output.length] = true;
      furthest = Math.max(furthest, position + output.length);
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
  const foreign = [...new Set([...text].filter((character) => !charactersOfOutputs.has(character)))];
  return foreign.length > 0 ? foreign : [text.charAt(furthest)];
}

/** A character of a text that the insert key (→) enters, where no key output continues the text. */
export interface InsertedCharacter {
  readonly character: string;
  /** Its position in code units. */
  readonly offset: number;
}

/**
 * The characters a learner enters with the insert key while typing `text` as the typing screens judge it:
 * at each position either a key output that stands there whole, or, where none does, one code point by the
 * insert key. Of the ways through the text, the one with the fewest inserts.
 */
export function insertedCharacters(text: string): InsertedCharacter[] {
  // Fewest inserts to reach each position, and the position it is reached from on that way.
  const inserts = new Float64Array(text.length + 1).fill(Infinity);
  const cameFrom = new Int32Array(text.length + 1).fill(-1);
  const isInsert = new Uint8Array(text.length + 1);
  const reach = (from: number, to: number, cost: number, inserted: boolean) => {
    if (cost >= inserts[to]!) return;
    inserts[to] = cost;
    cameFrom[to] = from;
    isInsert[to] = inserted ? 1 : 0;
  };
  inserts[0] = 0;
  for (let position = 0; position < text.length; position += 1) {
    const sofar = inserts[position]!;
    if (sofar === Infinity) continue;
    let typed = false;
    for (const output of keyOutputsBeginningWith(text.charAt(position))) {
      if (!text.startsWith(output, position)) continue;
      typed = true;
      reach(position, position + output.length, sofar, false);
    }
    if (!typed) reach(position, position + (text.codePointAt(position)! > 0xffff ? 2 : 1), sofar + 1, true);
  }
  const inserted: InsertedCharacter[] = [];
  for (let end = text.length; end > 0; end = cameFrom[end]!) {
    if (isInsert[end] === 1) inserted.push({ character: text.slice(cameFrom[end]!, end), offset: cameFrom[end]! });
  }
  return inserted.reverse();
}
