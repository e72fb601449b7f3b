import { useEffect, useRef } from "react";

/**
 * Calls `onTick` every `periodMs` while `active` holds. The interval is made when `active` turns on and
 * released when it turns off or the screen goes, so it keeps its phase across renders and new callbacks.
 */
export function useInterval(onTick: () => void, periodMs: number, active: boolean): void {
  const latest = useRef(onTick);
  useEffect(() => {
    latest.current = onTick;
  });
  useEffect(() => {
    if (!active) return undefined;
    const interval = window.setInterval(() => latest.current(), periodMs);
    return () => window.clearInterval(interval);
  }, [periodMs, active]);
}
