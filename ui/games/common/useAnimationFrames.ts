import { useEffect, useRef } from "react";

/** Called once per display frame with the frame's time and the previous frame's (ms, page clock). */
export type FrameCallback = (frameTime: number, previousFrameTime: number) => void;

/**
 * Runs `onFrame` on every display frame while `active` holds; the first frame measures from the moment
 * the loop started. The pending frame request is cancelled when `active` turns off or the screen goes.
 */
export function useAnimationFrames(onFrame: FrameCallback, active: boolean): void {
  const latest = useRef(onFrame);
  useEffect(() => {
    latest.current = onFrame;
  });
  useEffect(() => {
    if (!active) return undefined;
    let previousFrameTime = performance.now();
    let request = window.requestAnimationFrame(function frame(frameTime) {
      latest.current(frameTime, previousFrameTime);
      previousFrameTime = frameTime;
      request = window.requestAnimationFrame(frame);
    });
    return () => window.cancelAnimationFrame(request);
  }, [active]);
}
