import { AArrowDown, AArrowUp } from "lucide-react";
import { nextTextSize, type TextSize } from "./textSize.ts";

/** Names the text size in force and the one it switches to; after the largest it goes back to normal. */
export function TextSizeToggle({ size, onStep }: { size: TextSize; onStep: () => void }) {
  const next = nextTextSize(size);
  return (
    <button
      type="button"
      className="text-size-toggle"
      aria-label={`Text size ${size}: switch to ${next}`}
      data-text-size={size}
      onClick={onStep}
    >
      {next === "normal" ? <AArrowDown size={20} /> : <AArrowUp size={20} />}
    </button>
  );
}
