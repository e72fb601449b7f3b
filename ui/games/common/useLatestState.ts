import { useCallback, useRef, useState } from "react";

/**
 * State that key handlers, timers and frame callbacks read and replace directly: `read` gives the newest
 * value even before React has rendered it, so two events in one frame never work on a stale copy. `keep`
 * replaces the value without a render, for a change that the caller shows on the page by itself.
 */
export function useLatestState<T>(initial: T): readonly [T, () => T, (next: T) => void, (next: T) => void] {
  const [state, setState] = useState(initial);
  const latest = useRef(state);
  const read = useCallback(() => latest.current, []);
  const write = useCallback((next: T) => {
    latest.current = next;
    setState(next);
  }, []);
  const keep = useCallback((next: T) => {
    latest.current = next;
  }, []);
  return [state, read, write, keep];
}
