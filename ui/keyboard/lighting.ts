import { keyLayout, layoutKeys, leftHandKeys, type LayoutKey } from "./layout.ts";
import { reverseKeyMap } from "./mapping.ts";

export interface LightingRequest {
  /** The next expected unit. */
  readonly currentKey?: string;
  /** When given, replaces `currentKey` for the character keys and the Shift keys. */
  readonly compositeExpected?: string;
  readonly highlightLeftShift?: boolean;
  readonly highlightRightShift?: boolean;
}

export interface KeyboardLighting {
  readonly characterKeys: ReadonlySet<LayoutKey>;
  readonly leftShift: boolean;
  readonly rightShift: boolean;
  readonly space: boolean;
}

/** Which keys to light for a target: the key whose whole output it is, and the opposite-hand Shift. */
export function lightKeys(request: LightingRequest): KeyboardLighting {
  const target = request.compositeExpected ?? request.currentKey ?? "";
  const characterKeys = new Set(
    target === ""
      ? []
      : layoutKeys.filter((key) => keyLayout[key].lower === target || keyLayout[key].upper === target),
  );
  const position = target === "" ? undefined : reverseKeyMap.get(target);
  const shiftedOnLeftHand = position?.shift === true && leftHandKeys.has(position.key);
  const shiftedOnRightHand = position?.shift === true && !leftHandKeys.has(position.key);
  return {
    characterKeys,
    leftShift: request.highlightLeftShift === true || shiftedOnRightHand,
    rightShift: request.highlightRightShift === true || shiftedOnLeftHand,
    // Space follows the expected unit itself, never a composite replacement.
    space: request.currentKey === " ",
  };
}
