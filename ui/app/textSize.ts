/** The interface's text size: three steps, each scaling the whole interface. */
export type TextSize = "normal" | "large" | "largest";

export const textSizeStorageKey = "lumbrasa-text-size";

export const initialTextSize: TextSize = "normal";

/**
 * How much each step enlarges the interface. The largest step lays out an 800 x 600 window about as the
 * screens lay out 640 x 480, the smallest window they are made for.
 */
export const textSizeScales: Readonly<Record<TextSize, number>> = { normal: 1, large: 1.125, largest: 1.2 };

const steps: readonly TextSize[] = ["normal", "large", "largest"];

/** A stored step wins; anything else starts at the normal size. */
export function decideStartTextSize(stored: string | null): TextSize {
  return steps.find((step) => step === stored) ?? initialTextSize;
}

/** The next larger step, and after the largest the normal size again. */
export function nextTextSize(size: TextSize): TextSize {
  return steps[(steps.indexOf(size) + 1) % steps.length]!;
}
