import { windowStorage } from "../shell/keptStorage.ts";
import { browserChannel } from "../shell/sharedChannel.ts";
import { ProgressRecorder } from "./progressRecorder.ts";

let recorder: ProgressRecorder | undefined;

/** The one recorder of the running page; undefined while pages are rendered ahead of time. */
export function browserProgressRecorder(): ProgressRecorder | undefined {
  if (typeof window === "undefined") return undefined;
  recorder ??= new ProgressRecorder({
    storage: windowStorage(),
    now: () => performance.now(),
    date: () => Date.now(),
    setTimer: (run, ms) => window.setTimeout(run, ms),
    channel: browserChannel("lumbrasa-progress-channel"),
  });
  return recorder;
}
