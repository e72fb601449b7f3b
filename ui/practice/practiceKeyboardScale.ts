import { keyboardNaturalSize } from "../keyboard/geometry.ts";

export interface PracticeKeyboardScaleInput {
  /** Inner size of the keyboard row. */
  readonly rowWidth: number;
  readonly rowHeight: number;
  readonly windowInnerHeight: number;
  readonly currentScale: number;
}

function scaleCap(windowInnerHeight: number): number {
  if (windowInnerHeight <= 960) return 0.94;
  return windowInnerHeight <= 1080 ? 1.02 : 1.35;
}

/** The keyboard's scale so it fits its row; changes under 0.01 keep the current scale. */
export function practiceKeyboardScale({ rowWidth, rowHeight, windowInnerHeight, currentScale }: PracticeKeyboardScaleInput): number {
  if (rowWidth === 0 || rowHeight === 0) return currentScale;
  const fit = Math.min((rowWidth - 16) / keyboardNaturalSize.width, (rowHeight - 16) / keyboardNaturalSize.height);
  const scale = Math.min(scaleCap(windowInnerHeight), Math.max(0.38, fit));
  return Math.abs(scale - currentScale) >= 0.01 ? scale : currentScale;
}
