import { useSyncExternalStore } from "react";

export type WindowDimension = "innerWidth" | "innerHeight";

function subscribeToResize(onResize: () => void): () => void {
  window.addEventListener("resize", onResize);
  return () => window.removeEventListener("resize", onResize);
}

/** How much the text-size setting zooms the interface: its factor on the root, 1 without one. */
export function interfaceScale(): number {
  return Number(document.documentElement.style.getPropertyValue("--text-scale")) || 1;
}

/**
 * The window's inner width or height in the interface's px (a zoomed interface has fewer of them), current
 * after every resize and change of text size; 0 while pre-rendering.
 */
export function useWindowDimension(dimension: WindowDimension): number {
  return useSyncExternalStore(
    subscribeToResize,
    () => window[dimension] / interfaceScale(),
    () => 0,
  );
}
