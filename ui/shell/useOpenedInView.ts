import { useEffect, useRef } from "react";

/**
 * A panel the learner has just opened, scrolled into view within its screen's body once it is drawn: opened
 * from a button out of sight of where it appears, it would otherwise open unseen. Only the body scrolls, no
 * further than needed and never past the panel's top, keeping the body's own padding around it; the
 * element's own scrollIntoView would also scroll the frame's clipped boxes and push the top bar out of the
 * window when the panel is taller than the body.
 */
export function useOpenedInView<T extends HTMLElement>() {
  const panel = useRef<T>(null);
  useEffect(() => {
    const element = panel.current;
    const body = element?.closest<HTMLElement>(".page-body");
    if (!element || !body) return;
    const shown = element.getBoundingClientRect();
    const { paddingTop, paddingBottom } = getComputedStyle(body);
    const view = body.getBoundingClientRect();
    const top = view.top + parseFloat(paddingTop);
    const bottom = view.bottom - parseFloat(paddingBottom);
    if (shown.top < top) body.scrollTop -= top - shown.top;
    else if (shown.bottom > bottom) body.scrollTop += Math.min(shown.bottom - bottom, shown.top - top);
  }, []);
  return panel;
}
