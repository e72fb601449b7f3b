/** The part of the web view's local storage the stores use. */
export type KeptStorage = Pick<Storage, "getItem" | "setItem">;

/** Set-aside copies kept, each under a key of its own: the first, then "-2", "-3" and on. */
export const keptSetAsideCopies = 5;

/** The key of the set-aside copy `index` (from 0) beside the base key `setAsideBase`. */
export function setAsideKeyOf(setAsideBase: string, index: number): string {
  return index === 0 ? setAsideBase : `${setAsideBase}-${index + 1}`;
}

/**
 * Keeps `text` under a set-aside key of its own, never over another copy, so a later version or a helper can
 * still recover data that cannot be read; false when it could not.
 */
export function setAsideUnder(storage: KeptStorage, setAsideBase: string, text: string): boolean {
  try {
    for (let index = 0; index < keptSetAsideCopies; index += 1) {
      const kept = storage.getItem(setAsideKeyOf(setAsideBase, index));
      if (kept === text) return true;
      if (kept === null) {
        storage.setItem(setAsideKeyOf(setAsideBase, index), text);
        return true;
      }
    }
  } catch {
    // No room for the copy: as when every key is taken.
  }
  return false;
}

/** The stored text under `key`; null when there is none or storage refuses to be read. */
export function readKept(storage: KeptStorage, key: string): string | null {
  try {
    return storage.getItem(key);
  } catch {
    return null;
  }
}

export function isStorageFull(error: unknown): boolean {
  return error instanceof DOMException && error.name === "QuotaExceededError";
}

/** Why a write failed, in words the learner is shown after "not saved: ". */
export function writeFailure(error: unknown): string {
  if (isStorageFull(error)) return "the storage is full";
  return error instanceof Error ? error.message : String(error);
}

// A profile whose storage is refused still keeps things for the visit; nothing survives it.
function memoryStorage(): KeptStorage {
  const items = new Map<string, string>();
  return { getItem: (key) => items.get(key) ?? null, setItem: (key, value) => void items.set(key, value) };
}

/** The window's local storage, or storage for this visit only where the profile refuses it. */
export function windowStorage(): KeptStorage {
  try {
    return window.localStorage;
  } catch {
    return memoryStorage();
  }
}
