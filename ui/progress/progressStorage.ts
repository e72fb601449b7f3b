import {
  isStorageFull,
  keptSetAsideCopies,
  readKept,
  setAsideKeyOf,
  setAsideUnder,
  writeFailure,
  type KeptStorage,
} from "../shell/keptStorage.ts";
import { emptyProgress, type ProgressRecord } from "./progressRecord.ts";
import { foldOldResults } from "./results.ts";
import { parseProgress, unreadableBecause } from "./progressValidation.ts";

export const progressStorageKey = "lumbrasa-progress";
/** Where data that cannot be read is kept, so a later version or a helper can still recover it. */
export const setAsideStorageKey = "lumbrasa-progress-set-aside";
export { keptSetAsideCopies };

export function setAsideKey(index: number): string {
  return setAsideKeyOf(setAsideStorageKey, index);
}

/** The part of the web view's local storage the store uses. */
export type ProgressStorage = KeptStorage;

export interface LoadedProgress {
  readonly record: ProgressRecord;
  /** Shown on the progress screen when stored data had to be set aside. */
  readonly notice?: string;
  /** Set when unreadable data could not be set aside: nothing may be saved over it. */
  readonly blocked?: boolean;
}

const setAsideNotice =
  "Your saved progress could not be read by this version of the tutor. It was kept aside, and progress starts afresh.";
export const blockedNotice =
  "Your saved progress could not be read by this version of the tutor, and there is no room to keep it aside. It is left as it was, and nothing new is saved until you reset or import progress.";

/** Keeps `text` under a set-aside key of its own, never over another copy; false when it could not. */
export function setAside(storage: ProgressStorage, text: string): boolean {
  return setAsideUnder(storage, setAsideStorageKey, text);
}

/** The stored record, or a fresh one; unreadable or newer data is copied aside, or else left untouched. */
export function loadProgress(storage: ProgressStorage): LoadedProgress {
  const stored = readKept(storage, progressStorageKey);
  if (stored === null) return { record: emptyProgress() };
  const parsed = parseProgress(stored);
  if (parsed.kind === "ok") return { record: parsed.record };
  if (setAside(storage, stored)) return { record: emptyProgress(), notice: setAsideNotice };
  return { record: emptyProgress(), notice: blockedNotice, blocked: true };
}

export type SaveOutcome = { readonly saved: true; readonly text: string } | { readonly saved: false; readonly reason: string };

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
      if (!isStorageFull(error) || record.results.length === 0) return { saved: false, reason: writeFailure(error) };
      foldOldResults(record, Math.floor(record.results.length / 2));
    }
  }
}
