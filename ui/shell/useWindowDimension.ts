import { useSyncExternalStore } from "react";

export type WindowDimension = "innerWidth" | "innerHeight";

function subscribeToResize(onResize: () => void): () => void {
  window.addEventListener("resize", onResize);
  return () => window.removeEventListener("resize", onResize);
}

/** The window's inner width or height in px, current after every resize; 0 while pre-rendering. */
export function useWindowDimension(dimension: WindowDimension): number {
  return useSyncExternalStore(
    subscribeToResize,
    () => window[dimension],
    () => 0,
  );
}
