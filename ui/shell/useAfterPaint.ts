import { useEffect, useState } from "react";

/**
 * `value`, taken up one frame after it changes: the frame that shows the change that caused it is painted
 * first. With compositing off the window paints one box around everything a frame changed once the pieces
 * are many, so a typed character and a key lit far below it cost a repaint of all that lies between.
 */
export function useAfterPaint<T extends string | number | boolean>(value: T): T {
  const [shown, setShown] = useState(value);
  useEffect(() => {
    if (shown === value) return;
    let timeout: number | undefined;
    // A frame's animation callbacks run before it is painted; a task they queue runs after.
    const frame = requestAnimationFrame(() => {
      timeout = window.setTimeout(() => setShown(value));
    });
    return () => {
      cancelAnimationFrame(frame);
      window.clearTimeout(timeout);
    };
  }, [shown, value]);
  return shown;
}
