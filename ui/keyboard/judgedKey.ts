import type { JudgedKey } from "../shell/progressPort.ts";
import { nextExpectedUnit } from "./composite.ts";
import { litKeyValue } from "./lighting.ts";
import { keyMap } from "./mapping.ts";

const isLayoutKeyValue = (keyValue: string) => keyMap.has(keyValue) || keyValue === " ";

/**
 * A key press as the progress store keeps it. A right press counts for the key pressed; a wrong one against
 * `litKey`, the key value of the key the screen showed for it, so the record only names keys the learner
 * pressed or was shown. A right press on a key outside the layout (a system Karen layout, the insert key)
 * and a wrong one where nothing was lit count for no key.
 */
export function creditedKey(pressed: string, correct: boolean, litKey: string | undefined): JudgedKey {
  return { pressed, expected: correct ? (isLayoutKeyValue(pressed) ? pressed : undefined) : litKey, correct };
}

/** A key press on `target` with `typed` done, where the on-screen keyboard lights the key of the next unit. */
export function judgedKey(target: string, typed: string, keyValue: string, correct: boolean): JudgedKey {
  return creditedKey(keyValue, correct, litKeyValue({ currentKey: nextExpectedUnit(target, typed) }));
}
