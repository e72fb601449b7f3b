import { layoutKeys, shiftedKeyValues } from "./layout.ts";
import { mapKey, type KeyPosition } from "./mapping.ts";

// Keys that type their own character ("-", "=", ",", ".", "!", ...) teach nothing about the Karen
// layout, so they are left out; the first key that types a text is the one that counts.
function firstProducers(withShiftLayer: boolean): ReadonlyMap<string, KeyPosition> {
  const positions = new Map<string, KeyPosition>();
  for (const key of layoutKeys) {
    const producers = withShiftLayer ? [key, shiftedKeyValues[key]] : [key];
    producers.forEach((keyValue, layer) => {
      const output = mapKey(keyValue);
      if (output !== keyValue && !positions.has(output)) positions.set(output, { key, shift: layer === 1 });
    });
  }
  return positions;
}

/** What the 47 character keys type without Shift, each with its first key, in row order (43 texts). */
export const unshiftedOutputPositions: ReadonlyMap<string, KeyPosition> = firstProducers(false);

/**
 * What the character keys type on either layer, each with the first key and layer that type it: keys in
 * row order, unshifted before shifted (77 texts).
 */
export const outputPositionsOfBothLayers: ReadonlyMap<string, KeyPosition> = firstProducers(true);
