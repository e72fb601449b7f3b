/** The on-screen keyboard's natural size in the copying game, in px. */
export const normalKeyboardBox = { width: 688, height: 296 } as const;

/** The keyboard's scale for its region's inner size; changes under 0.01 keep the current scale. */
export function normalKeyboardScale(width: number, height: number, currentScale: number): number {
  if (width === 0 || height === 0) return currentScale;
  const fit = Math.min((width - 2) / normalKeyboardBox.width, (height - 2) / normalKeyboardBox.height);
  const scale = Math.min(1.35, Math.max(0.38, fit));
  return Math.abs(scale - currentScale) >= 0.01 ? scale : currentScale;
}
