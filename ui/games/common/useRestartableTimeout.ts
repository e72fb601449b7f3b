import { useCallback, useEffect, useRef } from "react";

export interface RestartableTimeout {
  /** Drops any pending call and calls `callback` after `delayMs`. */
  readonly restart: (callback: () => void, delayMs: number) => void;
  readonly cancel: () => void;
}

/**
 * One pending delayed call at a time, such as a feedback that clears a moment after the latest key; each
 * restart replaces the pending call. Whatever is pending is dropped when the screen goes.
 */
export function useRestartableTimeout(): RestartableTimeout {
  const pending = useRef<number | undefined>(undefined);
  const cancel = useCallback(() => {
    window.clearTimeout(pending.current);
    pending.current = undefined;
  }, []);
  const restart = useCallback(
    (callback: () => void, delayMs: number) => {
      cancel();
      pending.current = window.setTimeout(() => {
        pending.current = undefined;
        callback();
      }, delayMs);
    },
    [cancel],
  );
  useEffect(() => cancel, [cancel]);
  return { restart, cancel };
}
