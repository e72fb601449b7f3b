import { useCallback, useEffect, useRef } from "react";

export interface PendingTimeouts {
  /** Calls `callback` after `delayMs`, beside every call already pending. */
  readonly schedule: (callback: () => void, delayMs: number) => void;
  readonly cancelAll: () => void;
}

/**
 * Any number of independent delayed calls, such as effects that each vanish a moment after they appeared.
 * All that are pending are dropped together on `cancelAll` and when the screen goes.
 */
export function usePendingTimeouts(): PendingTimeouts {
  const pending = useRef(new Set<number>());
  const cancelAll = useCallback(() => {
    for (const timeout of pending.current) window.clearTimeout(timeout);
    pending.current.clear();
  }, []);
  const schedule = useCallback((callback: () => void, delayMs: number) => {
    const timeout = window.setTimeout(() => {
      pending.current.delete(timeout);
      callback();
    }, delayMs);
    pending.current.add(timeout);
  }, []);
  useEffect(() => cancelAll, [cancelAll]);
  return { schedule, cancelAll };
}
