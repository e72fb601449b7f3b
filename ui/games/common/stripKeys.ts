import { keyMap, keyValueAt, mapKey, type KeyPosition } from "../../keyboard/mapping.ts";
import { shiftedKeyValues } from "../../keyboard/layout.ts";
import { gameCharToKey, isSpecialKey, specialKeyLabels, type StripKey } from "./gameKeys.ts";
import { type TypedFeedback } from "./gameStatus.ts";

export type StripKeyState = "normal" | "marked" | "hit" | "miss";

/** What a key of the game keyboard shows on the layer in view. */
export function stripKeyLabel(key: StripKey, shiftedLayer: boolean): string {
  if (isSpecialKey(key)) return specialKeyLabels[key];
  return shiftedLayer ? mapKey(shiftedKeyValues[key]) : (keyMap.get(key) ?? key);
}

/** The key and layer the game keyboard marks for the output the next key should produce. */
export function markedKeyPosition(nextTarget: string): KeyPosition | undefined {
  return gameCharToKey.get(nextTarget);
}

/** The key value of the key marked for `nextTarget`; undefined when none is marked. */
export function markedKeyValue(nextTarget: string): string | undefined {
  const position = markedKeyPosition(nextTarget);
  return position && keyValueAt(position);
}

/**
 * A key's state; a flash outranks the mark. A shifted press reports its base key, so the base key flashes,
 * never Shift.
 */
export function stripKeyState(key: StripKey, nextTarget: string, feedback: TypedFeedback | undefined): StripKeyState {
  if (feedback && feedback.keyToken === key) return feedback.matched ? "hit" : "miss";
  const position = markedKeyPosition(nextTarget);
  if (position && (position.key === key || (key === "Shift" && position.shift))) return "marked";
  return "normal";
}
