import { windowStorage } from "../shell/keptStorage.ts";
import { browserChannel } from "../shell/sharedChannel.ts";
import { learnerTextsChannelName, LearnerTextStore } from "./learnerTextStore.ts";

let store: LearnerTextStore | undefined;

/** The one store of the running page; undefined while pages are rendered ahead of time. */
export function browserLearnerTexts(): LearnerTextStore | undefined {
  if (typeof window === "undefined") return undefined;
  store ??= new LearnerTextStore({
    storage: windowStorage(),
    date: () => Date.now(),
    random: Math.random,
    channel: browserChannel(learnerTextsChannelName),
  });
  return store;
}
