import { useEffect, useRef } from "react";

/** Listens to one event of the whole window while the component is shown and `active` holds. */
export function useWindowEvent<K extends keyof WindowEventMap>(
  type: K,
  listener: (event: WindowEventMap[K]) => void,
  active = true,
): void {
  // The latest listener is called through a ref, so a new closure each render does not re-subscribe.
  const latest = useRef(listener);
  useEffect(() => {
    latest.current = listener;
  });
  useEffect(() => {
    if (!active) return undefined;
    const handle = (event: WindowEventMap[K]) => latest.current(event);
    window.addEventListener(type, handle);
    return () => window.removeEventListener(type, handle);
  }, [type, active]);
}
