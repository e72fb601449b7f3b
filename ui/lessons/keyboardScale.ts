/** Natural size of the on-screen keyboard box on the lesson screen, in px. */
export const lessonKeyboardBox = { width: 688, height: 296 } as const;

/** Exercises longer than this, in code units, get a lower keyboard cap and a shorter text block. */
export const longExerciseLength = 180;
const tallWindowHeight = 1050;

export interface LessonKeyboardScaleInput {
  readonly areaWidth: number;
  readonly windowInnerHeight: number;
  readonly textLength: number;
  readonly currentScale: number;
}

/** The keyboard's scale for the lesson screen; changes under 0.01 keep the current scale. */
export function lessonKeyboardScale({ areaWidth, windowInnerHeight, textLength, currentScale }: LessonKeyboardScaleInput): number {
  if (areaWidth === 0) return currentScale;
  const cap = windowInnerHeight <= tallWindowHeight || textLength > longExerciseLength ? 1.1 : 1.35;
  const scale = Math.min(cap, Math.max(0.46, (areaWidth - 2) / lessonKeyboardBox.width));
  return Math.abs(scale - currentScale) >= 0.01 ? scale : currentScale;
}
