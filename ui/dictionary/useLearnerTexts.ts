import { useSyncExternalStore } from "react";
import { useWindowEvent } from "../shell/useWindowEvent.ts";
import { browserLearnerTexts } from "./browserLearnerTexts.ts";
import type { LearnerText } from "./learnerText.ts";
import { learnerTextsStorageKey } from "./learnerTextStore.ts";

const noTexts: readonly LearnerText[] = [];
const noSubscription = () => () => undefined;

/** The learner's saved texts, newest first; re-renders when they change here or in another open copy. */
export function useLearnerTexts(): readonly LearnerText[] {
  const store = browserLearnerTexts();
  // Another copy of the program may have changed them meanwhile; another page of this profile says so at once.
  useWindowEvent("focus", () => void store?.takeInOtherWrites(), store !== undefined);
  useWindowEvent(
    "storage",
    (event) => {
      if (event.key === learnerTextsStorageKey && event.newValue !== null) store?.takeInStored(event.newValue);
    },
    store !== undefined,
  );
  return useSyncExternalStore(
    store?.subscribe ?? noSubscription,
    () => store?.texts() ?? noTexts,
    () => noTexts,
  );
}
