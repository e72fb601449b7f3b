import { indexedDbChannel } from "./progressChannel.ts";
import { noChannel, ProgressRecorder } from "./progressRecorder.ts";
import type { ProgressStorage } from "./progressStorage.ts";

let recorder: ProgressRecorder | undefined;

// A profile whose storage is refused still records for the visit; nothing survives it.
function memoryStorage(): ProgressStorage {
  const items = new Map<string, string>();
  return { getItem: (key) => items.get(key) ?? null, setItem: (key, value) => void items.set(key, value) };
}

function windowStorage(): ProgressStorage {
  try {
    return window.localStorage;
  } catch {
    return memoryStorage();
  }
}

/** The one recorder of the running page; undefined while pages are rendered ahead of time. */
export function browserProgressRecorder(): ProgressRecorder | undefined {
  if (typeof window === "undefined") return undefined;
  recorder ??= new ProgressRecorder({
    storage: windowStorage(),
    now: () => performance.now(),
    date: () => Date.now(),
    setTimer: (run, ms) => window.setTimeout(run, ms),
    channel: typeof indexedDB === "undefined" ? noChannel : indexedDbChannel(),
  });
  return recorder;
}
