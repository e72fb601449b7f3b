import { useSyncExternalStore } from "react";
import { emptyProgress, type ProgressRecord } from "./progressRecord.ts";
import type { ProgressRecorder } from "./progressRecorder.ts";

const emptyRecord = emptyProgress();
const noSubscription = () => () => undefined;

/** The recorder's record, redrawn when it is imported or reset; empty in a page rendered ahead of time. */
export function useProgressRecord(recorder: ProgressRecorder | undefined): ProgressRecord {
  return useSyncExternalStore(
    recorder?.subscribe ?? noSubscription,
    () => recorder?.current() ?? emptyRecord,
    () => emptyRecord,
  );
}

/** What the progress screen must say about the store (data set aside, nothing saved); none before hydration. */
export function useProgressNotice(recorder: ProgressRecorder | undefined): string | undefined {
  return useSyncExternalStore(
    recorder?.subscribe ?? noSubscription,
    () => recorder?.notice,
    () => undefined,
  );
}
