import { leftHandKeys, type LayoutKey } from "./layout.ts";
import { keyValueAt, reverseKeyMap, type KeyPosition } from "./mapping.ts";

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

/** The character key and layer lit for a request: the one whose whole output the target is; none for a composite no key types. */
export function litKeyPosition(request: LightingRequest): KeyPosition | undefined {
  const target = request.compositeExpected ?? request.currentKey ?? "";
  return target === "" ? undefined : reverseKeyMap.get(target);
}

/** The key value a US layout reports for the key the keyboard lights (" " for the space bar); undefined when none lights. */
export function litKeyValue(request: LightingRequest): string | undefined {
  const position = litKeyPosition(request);
  if (position !== undefined) return keyValueAt(position);
  return request.currentKey === " " ? " " : undefined;
}

/** Which keys to light for a target: the key whose whole output it is, and the opposite-hand Shift. */
export function lightKeys(request: LightingRequest): KeyboardLighting {
  const position = litKeyPosition(request);
  const shiftedOnLeftHand = position?.shift === true && leftHandKeys.has(position.key);
  const shiftedOnRightHand = position?.shift === true && !leftHandKeys.has(position.key);
  return {
    characterKeys: new Set(position === undefined ? [] : [position.key]),
    leftShift: request.highlightLeftShift === true || shiftedOnRightHand,
    rightShift: request.highlightRightShift === true || shiftedOnLeftHand,
    // Space follows the expected unit itself, never a composite replacement.
    space: request.currentKey === " ",
  };
}
