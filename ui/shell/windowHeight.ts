import { interfaceScale } from "./useWindowDimension.ts";

function fitWindowHeight(): void {
  document.documentElement.style.setProperty("--window-height", `${window.innerHeight / interfaceScale()}px`);
}

/**
 * Keeps the frame's height, in the interface's px, equal to the window's after every resize and change of
 * text size. Viewport units cannot give it under the zoomed root: Chromium zooms them with the root, WebKit
 * has already divided them by the zoom.
 */
export function followWindowHeight(): void {
  fitWindowHeight();
  window.addEventListener("resize", fitWindowHeight);
}
