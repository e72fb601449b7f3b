import { layoutKeys, shiftedKeyValues, type LayoutKey } from "../../keyboard/layout.ts";
import { outputPositionsOfBothLayers } from "../../keyboard/keyOutputs.ts";
import { mapKey, type KeyPosition } from "../../keyboard/mapping.ts";

/** Keys every game leaves to the browser in a round: shortcuts, and Tab, which moves between the controls. */
export const browserKeys: readonly string[] = ["Control", "Alt", "Meta", "Tab"];

/** The wide keys of the game keyboard; each spans two columns. */
export type SpecialKey = "Back" | "Tab" | "Caps" | "Enter" | "Shift";

export type StripKey = LayoutKey | SpecialKey;

/** The four key rows of the game keyboard, as physical key tokens and special keys. */
export const keyRows: readonly (readonly StripKey[])[] = [
  ["`", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "=", "Back"],
  ["Tab", "q", "w", "e", "r", "t", "y", "u", "i", "o", "p", "[", "]", "\\"],
  ["Caps", "a", "s", "d", "f", "g", "h", "j", "k", "l", ";", "'", "Enter"],
  ["Shift", "z", "x", "c", "v", "b", "n", "m", ",", ".", "/", "Shift"],
];

export const specialKeyLabels: Readonly<Record<SpecialKey, string>> = {
  Back: "\u232B",
  Tab: "Tab",
  Caps: "Caps",
  Enter: "\u21B5",
  Shift: "\u21E7",
};

export function isSpecialKey(key: StripKey): key is SpecialKey {
  return key in specialKeyLabels;
}

const isLetterKey = (key: LayoutKey) => /^[a-z]$/.test(key);

/** What each non-letter key reports with Shift on a US layout (21 keys); letters give their capitals. */
export const shiftedSymbols: Readonly<Partial<Record<LayoutKey, string>>> = Object.fromEntries(
  layoutKeys.filter((key) => !isLetterKey(key)).map((key) => [key, shiftedKeyValues[key]]),
);

/** The key that reports a shifted symbol. */
export const baseKeyOfSymbol: ReadonlyMap<string, LayoutKey> = new Map(
  Object.entries(shiftedSymbols).map(([key, symbol]) => [symbol, key as LayoutKey]),
);

/** Text to the first key and layer that type it (77 texts); keys that type their own character are left out. */
export const gameCharToKey: ReadonlyMap<string, KeyPosition> = outputPositionsOfBothLayers;

/**
 * The physical key behind a key value: a capital or a shifted symbol names its base key, any other single
 * character itself. Longer values ("Enter", "ArrowLeft", "Dead") have no key token.
 */
export function keyTokenOf(keyValue: string): string | undefined {
  if (keyValue.length !== 1) return undefined;
  if (keyValue >= "A" && keyValue <= "Z") return keyValue.toLowerCase();
  return baseKeyOfSymbol.get(keyValue) ?? keyValue;
}

/** A key press the moving-target games judge: its physical key and the text it types. */
export interface JudgedKey {
  readonly keyToken: string;
  readonly typed: string;
}

/** The key press as the games judge it; undefined for a key without a token, which they ignore. */
export function judgedKeyOf(keyValue: string): JudgedKey | undefined {
  const keyToken = keyTokenOf(keyValue);
  return keyToken === undefined ? undefined : { keyToken, typed: mapKey(keyValue) };
}
