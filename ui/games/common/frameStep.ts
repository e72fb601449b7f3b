/**
 * The time since the previous animation frame in the game's own unit, capped so a long pause (a hidden
 * window, a busy machine) moves things by at most `cap` units at once.
 */
export function frameStep(frameTime: number, previousFrameTime: number, unitMs: number, cap: number): number {
  return Math.min(Math.max(0, frameTime - previousFrameTime) / unitMs, cap);
}
