import { expectedKeyValue } from "../../keyboard/judgedKey.ts";
import type { JudgedKey } from "../../shell/progressPort.ts";

/**
 * A key judged on a field where it may hit any target. A hit was aimed at the target it hit, so the key
 * pressed is the one expected; a miss counts against the key that types the start of `marked`, the text the
 * game singles out as next (none on an empty field).
 */
export function fieldJudgedKey(pressed: string, hit: boolean, marked: string | undefined): JudgedKey {
  if (hit) return { pressed, expected: pressed, correct: true };
  return { pressed, expected: marked === undefined ? undefined : expectedKeyValue(marked, 0), correct: false };
}
