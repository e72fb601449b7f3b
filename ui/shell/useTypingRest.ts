import { useEffect } from "react";

/**
 * How long after the last key the endless effects take up again: longer than a second, so that keys a second
 * apart, as a slow learner types them, do not wake the effects for a frame between every two.
 */
export const typingRestMs = 1500;

/**
 * Marks the document `data-typing` from a key-down until keys have rested for `typingRestMs`, while
 * `active` holds. The style sheets hold endless effects (pulses) still under that mark, so a key repaints
 * only what it changed instead of a pulse going on under the typist's eyes every frame.
 */
export function useTypingRest(active: boolean): void {
  useEffect(() => {
    if (!active) return undefined;
    const root = document.documentElement;
    let rest: number | undefined;
    const onKey = () => {
      if (!root.hasAttribute("data-typing")) root.setAttribute("data-typing", "");
      window.clearTimeout(rest);
      rest = window.setTimeout(() => root.removeAttribute("data-typing"), typingRestMs);
    };
    window.addEventListener("keydown", onKey);
    return () => {
      window.removeEventListener("keydown", onKey);
      window.clearTimeout(rest);
      root.removeAttribute("data-typing");
    };
  }, [active]);
}
