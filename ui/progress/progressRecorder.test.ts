import { describe, expect, it } from "vitest";
import { progressItemId } from "../shell/progressPort.ts";
import { ProgressRecorder, writeDelayMs } from "./progressRecorder.ts";
import { emptyProgress } from "./progressRecord.ts";
import { progressStorageKey } from "./progressStorage.ts";
import { parseProgress } from "./progressValidation.ts";

function recorderWithFakes(date = 1_700_000_000_000) {
  const writes: string[] = [];
  const timers: { run: () => void; ms: number }[] = [];
  let now = 0;
  const recorder = new ProgressRecorder({
    storage: { getItem: () => null, setItem: (key, value) => key === progressStorageKey && writes.push(value) },
    now: () => now,
    date: () => date,
    setTimer: (run, ms) => timers.push({ run, ms }),
  });
  const runTimers = () => timers.splice(0).forEach((timer) => timer.run());
  return { recorder, writes, timers, runTimers, advance: (ms: number) => (now += ms) };
}

describe("ProgressRecorder", () => {
  it("writes a burst of keys once, a second after the first", () => {
    const { recorder, writes, timers, runTimers } = recorderWithFakes();
    for (let index = 0; index < 50; index += 1) recorder.keyJudged({ pressed: "p", expected: "p", correct: true });
    expect(writes).toHaveLength(0);
    expect(timers.map((timer) => timer.ms)).toEqual([writeDelayMs]);

    runTimers();
    expect(writes).toHaveLength(1);
    expect(JSON.parse(writes[0]!).keys.p.presses).toBe(50);
  });

  it("writes pending changes when flushed, and nothing when none are pending", () => {
    const { recorder, writes } = recorderWithFakes();
    recorder.keyJudged({ pressed: "q", expected: "p", correct: false });
    recorder.flush();
    recorder.flush();
    expect(writes).toHaveLength(1);
  });

  it("times a finished item from its first judged key to its last, and marks it finished", () => {
    const { recorder, advance } = recorderWithFakes();
    recorder.keyJudged({ pressed: "q", expected: "p", correct: false }); // an abandoned attempt
    advance(90_000);
    recorder.restarted();
    for (const correct of [true, false, true, true]) {
      recorder.keyJudged({ pressed: "p", expected: "p", correct });
      advance(10_000);
    }
    recorder.finished({ screen: "lesson", level: "beginner", item: "abc", textLength: 3 });

    expect(recorder.current().results).toEqual([
      expect.objectContaining({ timeMs: 30_000, errors: 1, accuracy: 75, grossWpm: 1.2, netWpm: 0 }),
    ]);
    expect(recorder.finishedItems("lesson", "beginner")).toEqual(new Set([progressItemId("abc")]));
    expect(recorder.finishedItems("lesson", "expert")).toEqual(new Set());
  });

  it("tells subscribers when an item is finished, with a new set of finished items", () => {
    const { recorder } = recorderWithFakes();
    const before = recorder.finishedItems("practice", "dictionary");
    let calls = 0;
    recorder.subscribe(() => (calls += 1));
    recorder.finished({ screen: "practice", level: "dictionary", item: "x", textLength: 1 });
    expect(calls).toBe(1);
    expect(recorder.finishedItems("practice", "dictionary")).not.toBe(before);
  });

  it("keeps the keys but not the result of an item finished with the clock set before 1970", () => {
    const { recorder, writes } = recorderWithFakes(-86_400_000);
    recorder.keyJudged({ pressed: "p", expected: "p", correct: true });
    recorder.finished({ screen: "lesson", level: "beginner", item: "p", textLength: 1 });
    recorder.flush();

    expect(parseProgress(writes.at(-1)!)).toEqual({ kind: "ok", record: expect.objectContaining({ results: [], exercises: {} }) });
    expect(recorder.current().keys.p!.presses).toBe(1);
  });

  it("leaves the record as it was when an imported one cannot be saved, and says why", () => {
    const recorder = new ProgressRecorder({
      storage: { getItem: () => null, setItem: () => { throw new DOMException("full", "QuotaExceededError"); } },
      now: () => 0,
      date: () => 1_700_000_000_000,
      setTimer: () => undefined,
    });
    recorder.keyJudged({ pressed: "p", expected: "p", correct: true });
    const before = recorder.current();

    expect(recorder.replace({ ...emptyProgress(), places: { lesson: { level: "expert", index: 2 } } })).toEqual({
      saved: false,
      reason: "the storage is full",
    });
    expect(recorder.current()).toBe(before);
    expect(recorder.lastPlace("lesson")).toBeUndefined();
  });
});
