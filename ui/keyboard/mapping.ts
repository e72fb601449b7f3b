import { keyLayout, layoutKeys, shiftedKeyValues, type LayoutKey } from "./layout.ts";

/** Where a text is typed: the physical key and whether Shift is held. */
export interface KeyPosition {
  readonly key: LayoutKey;
  readonly shift: boolean;
}

/** Key value reported by a US layout to the Karen text it types; derived so it cannot drift from the layout. */
export const keyMap: ReadonlyMap<string, string> = new Map(
  layoutKeys.flatMap((key): [string, string][] => [
    [key, keyLayout[key].lower],
    [shiftedKeyValues[key], keyLayout[key].upper],
  ]),
);

const digitKeys: readonly LayoutKey[] = ["0", "1", "2", "3", "4", "5", "6", "7", "8", "9"];

// Digits first, then the rest in row order. With today's layout no text is typed by two keys,
// so the order only matters if the layout changes; it is fixed so the result stays predictable.
const reverseVisitOrder: readonly LayoutKey[] = [
  ...digitKeys,
  ...layoutKeys.filter((key) => !digitKeys.includes(key)),
];

function buildReverseKeyMap(): ReadonlyMap<string, KeyPosition> {
  const positions = new Map<string, KeyPosition>();
  for (const key of reverseVisitOrder) {
    const { lower, upper } = keyLayout[key];
    // A later store wins, so a text on both layers of one key is recorded on its Shift layer.
    if (lower !== "") positions.set(lower, { key, shift: false });
    if (upper !== "") positions.set(upper, { key, shift: true });
  }
  return positions;
}

/** Karen text to the key and layer that type it; only a key's complete output is found. */
export const reverseKeyMap: ReadonlyMap<string, KeyPosition> = buildReverseKeyMap();

/** The key value a US layout reports for a key on a layer. */
export function keyValueAt({ key, shift }: KeyPosition): string {
  return shift ? shiftedKeyValues[key] : key;
}

/** The text a key press types: the layout's output for the key value, otherwise the key value itself. */
export function mapKey(keyValue: string): string {
  return keyMap.get(keyValue) ?? keyValue;
}

/** Everything a key types with the layout: the outputs of the character keys and the space bar. */
export const keyOutputs: readonly string[] = [...new Set([...keyMap.values(), " "])];

// Looked up by first character, so a long text costs a few comparisons per position, not one per output.
const outputsByFirstCharacter = new Map<string, string[]>();
for (const output of keyOutputs) {
  if (output === "") continue;
  const first = output.charAt(0);
  outputsByFirstCharacter.set(first, [...(outputsByFirstCharacter.get(first) ?? []), output]);
}

const noOutputs: readonly string[] = [];

/** The key outputs that begin with the code unit `first`: the only ones a text can continue with there. */
export function keyOutputsBeginningWith(first: string): readonly string[] {
  return outputsByFirstCharacter.get(first) ?? noOutputs;
}

/** The key outputs that `text` continues with at `position` (code units), each standing there whole. */
export function keyOutputsAt(text: string, position: number): readonly string[] {
  return keyOutputsBeginningWith(text.charAt(position)).filter((output) => text.startsWith(output, position));
}
