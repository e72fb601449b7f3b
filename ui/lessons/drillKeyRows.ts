import type { LayoutKey } from "../keyboard/layout.ts";
import { mapKey } from "../keyboard/mapping.ts";

/** The physical keys behind the beginner drills, row by row, named by their unshifted US character. */
export const drillKeyRows: readonly (readonly LayoutKey[])[] = [
  ["f", "j", "d", "k", "s", "l", "a", ";", "g", "h"],
  ["r", "u", "e", "i", "w", "o", "q", "p", "t", "y"],
  ["v", "m", "c", ",", "x", ".", "z", "/", "b", "n"],
  ["1", "2", "3", "4", "5", "6", "7", "8", "9", "0"],
];

const mixedDrillLength = 20;

// A drill shows one key per character: multi-character outputs, spaces and whatever a key types as its
// own ASCII letter or digit would not teach a key of the Karen layout.
function isDrillCharacter(output: string): boolean {
  return output.length === 1 && !/[A-Za-z0-9 ]/.test(output);
}

function drillCharactersOfRow(row: readonly LayoutKey[]): string[] {
  return [...new Set(row.map(mapKey).filter(isDrillCharacter))];
}

function buildKeyRowDrills(rows: readonly (readonly LayoutKey[])[]): string[] {
  const rowCharacters = rows.map(drillCharactersOfRow).filter((characters) => characters.length > 0);
  const mixed = [...new Set(rowCharacters.flat())].slice(0, mixedDrillLength);
  const drills = rowCharacters.map((characters) => characters.join(" "));
  return mixed.length > 0 ? [...drills, mixed.join(" ")] : drills;
}

/** One drill per key row that yields any character, then a mixed drill of the first 20 distinct characters. */
export const keyRowDrills: readonly string[] = buildKeyRowDrills(drillKeyRows);
