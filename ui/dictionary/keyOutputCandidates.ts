import { layoutKeys, shiftedKeyValues } from "../keyboard/layout.ts";
import { mapKey } from "../keyboard/mapping.ts";

// Keys that type their own character ("-", "=", ",", ".", "!", ...) teach nothing about the Karen
// layout, so they never become targets; the first key that types a text is the one that counts.
function distinctKeyOutputs(withShiftLayer: boolean): string[] {
  const outputs = new Set<string>();
  for (const key of layoutKeys) {
    const producers = withShiftLayer ? [key, shiftedKeyValues[key]] : [key];
    for (const keyValue of producers) {
      const output = mapKey(keyValue);
      if (output !== keyValue) outputs.add(output);
    }
  }
  return [...outputs];
}

/** What the 47 character keys type without Shift, in row order, each once (43 texts). */
export const unshiftedKeyOutputs: readonly string[] = distinctKeyOutputs(false);

/** What the character keys type on either layer, unshifted before shifted, in row order, each once (77 texts). */
export const keyOutputsOfBothLayers: readonly string[] = distinctKeyOutputs(true);

