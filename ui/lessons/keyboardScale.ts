import { keyboardNaturalSize } from "../keyboard/geometry.ts";

/** Exercises longer than this, in code units, get a lower keyboard cap and a shorter text block. */
export const longExerciseLength = 180;
const tallWindowHeight = 1050;
/** Below this the legends are unreadable; the screen scrolls instead of shrinking further. */
export const lessonKeyboardFloor = 0.46;

export interface LessonKeyboardScaleInput {
  /** Inner size of the keyboard area: the width of the body and the height the card leaves below it. */
  readonly areaWidth: number;
  readonly areaHeight: number;
  readonly windowInnerHeight: number;
  readonly textLength: number;
  readonly currentScale: number;
}

/** The keyboard's scale for the lesson screen; changes under 0.01 keep the current scale. */
export function lessonKeyboardScale({
  areaWidth,
  areaHeight,
  windowInnerHeight,
  textLength,
  currentScale,
}: LessonKeyboardScaleInput): number {
  if (areaWidth === 0 || areaHeight === 0) return currentScale;
  const cap = windowInnerHeight <= tallWindowHeight || textLength > longExerciseLength ? 1.1 : 1.35;
  const fit = Math.min((areaWidth - 2) / keyboardNaturalSize.width, areaHeight / keyboardNaturalSize.height);
  const scale = Math.min(cap, Math.max(lessonKeyboardFloor, fit));
  return Math.abs(scale - currentScale) >= 0.01 ? scale : currentScale;
}
