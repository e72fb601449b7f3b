// The five rows of the on-screen keyboard: the character keys of the layout framed by the special keys.
import { characterKeyRows, type LayoutKey } from "./layout.ts";

export type SpecialKeyId =
  | "Backspace"
  | "Tab"
  | "CapsLock"
  | "Enter"
  | "ShiftLeft"
  | "ShiftRight"
  | "ControlLeft"
  | "MetaLeft"
  | "AltLeft"
  | "Space"
  | "AltRight"
  | "Fn"
  | "ControlRight";

export type SpecialKeyFace = { readonly label: string } | { readonly icon: "backspace" | "system" };

export interface SpecialKey {
  readonly kind: "special";
  readonly id: SpecialKeyId;
  /** Width at scale 1, in pixels. */
  readonly width: number;
  readonly face: SpecialKeyFace;
}

export interface CharacterKey {
  readonly kind: "character";
  readonly key: LayoutKey;
}

export type KeyboardKey = CharacterKey | SpecialKey;

function special(id: SpecialKeyId, width: number, face: SpecialKeyFace): SpecialKey {
  return { kind: "special", id, width, face };
}

function characters(row: readonly LayoutKey[]): CharacterKey[] {
  return row.map((key) => ({ kind: "character", key }));
}

const [digitRow, upperRow, homeRow, lowerRow] = characterKeyRows;

export const keyboardRows: readonly (readonly KeyboardKey[])[] = [
  [...characters(digitRow), special("Backspace", 76, { icon: "backspace" })],
  [special("Tab", 58, { label: "Tab" }), ...characters(upperRow)],
  [special("CapsLock", 68, { label: "Caps" }), ...characters(homeRow), special("Enter", 76, { label: "Enter" })],
  [special("ShiftLeft", 68, { label: "Shift" }), ...characters(lowerRow), special("ShiftRight", 68, { label: "Shift" })],
  [
    special("ControlLeft", 56, { label: "Ctrl" }),
    special("MetaLeft", 56, { icon: "system" }),
    special("AltLeft", 56, { label: "Alt" }),
    special("Space", 200, { label: "Space" }),
    special("AltRight", 56, { label: "Alt" }),
    special("Fn", 56, { label: "Fn" }),
    special("ControlRight", 56, { label: "Ctrl" }),
  ],
];

/** The drawn keyboard's size at scale 1 in px: the widest row, the five rows, their gaps and the frame. */
export const keyboardNaturalSize = { width: 688, height: 282 } as const;
