import { emptyProgress, type ProgressRecord } from "./progressRecord.ts";
import { foldOldResults } from "./results.ts";
import { parseProgress, unreadableBecause } from "./progressValidation.ts";

export const progressStorageKey = "lumbrasa-progress";
/** Where data that cannot be read is kept, so a later version or a helper can still recover it. */
export const setAsideStorageKey = "lumbrasa-progress-set-aside";

/** The part of the web view's local storage the store uses. */
export type ProgressStorage = Pick<Storage, "getItem" | "setItem">;

export interface LoadedProgress {
  readonly record: ProgressRecord;
  /** Shown on the progress screen when stored data had to be set aside. */
  readonly notice?: string;
}

const setAsideNotice =
  "Your saved progress could not be read by this version of the tutor. It was kept aside, and progress starts afresh.";

function readStored(storage: ProgressStorage): string | null {
  try {
    return storage.getItem(progressStorageKey);
  } catch {
    return null;
  }
}

/** The stored record, or a fresh one; unreadable or newer data is moved aside, never overwritten. */
export function loadProgress(storage: ProgressStorage): LoadedProgress {
  const stored = readStored(storage);
  if (stored === null) return { record: emptyProgress() };
  const parsed = parseProgress(stored);
  if (parsed.kind === "ok") return { record: parsed.record };
  try {
    storage.setItem(setAsideStorageKey, stored);
  } catch {
    // With no room to keep it aside the faulty data stays where it is until the next good save.
  }
  return { record: emptyProgress(), notice: setAsideNotice };
}

export type SaveOutcome = { readonly saved: true; readonly text: string } | { readonly saved: false; readonly reason: string };

function isStorageFull(error: unknown): boolean {
  return error instanceof DOMException && error.name === "QuotaExceededError";
}

/**
 * Writes the record, once it is known to read back as it is; when storage is full, the oldest results are
 * folded into daily totals, half at a time, until it fits.
 */
export function saveProgress(storage: ProgressStorage, record: ProgressRecord): SaveOutcome {
  const unreadable = unreadableBecause(record);
  if (unreadable !== undefined) return { saved: false, reason: `it could not be read back: ${unreadable}` };
  for (;;) {
    const text = JSON.stringify(record);
    try {
      storage.setItem(progressStorageKey, text);
      return { saved: true, text };
    } catch (error) {
      if (!isStorageFull(error)) return { saved: false, reason: error instanceof Error ? error.message : String(error) };
      if (record.results.length === 0) return { saved: false, reason: "the storage is full" };
      foldOldResults(record, Math.floor(record.results.length / 2));
    }
  }
}
