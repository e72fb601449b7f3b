import { useSyncExternalStore } from "react";

const noSubscription = () => () => undefined;

/**
 * False while a page rendered ahead of time is brought to life, true afterwards: what only the running page
 * knows (such as stored progress) is drawn once hydration is done, so both drawings agree.
 */
export function useHydrated(): boolean {
  return useSyncExternalStore(
    noSubscription,
    () => true,
    () => false,
  );
}
