import { creditedKey } from "../../keyboard/judgedKey.ts";
import type { JudgedKey } from "../../shell/progressPort.ts";
import { markedKeyValue } from "./stripKeys.ts";

/**
 * A key judged on a field where it may hit any target. A hit was aimed at the target it hit, so it counts for
 * the key pressed; a miss counts against the key the game keyboard marks for `marked`, the text the game
 * singles out as next (none on an empty field).
 */
export function fieldJudgedKey(pressed: string, hit: boolean, marked: string | undefined): JudgedKey {
  return creditedKey(pressed, hit, marked === undefined ? undefined : markedKeyValue(marked));
}
