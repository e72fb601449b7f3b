import { describe, expect, it } from "vitest";
import { progressItemId } from "../shell/progressPort.ts";
import { noChannel, ProgressRecorder, writeDelayMs, type PublishedRecord } from "./progressRecorder.ts";
import { emptyProgress } from "./progressRecord.ts";
import { blockedNotice, keptSetAsideCopies, progressStorageKey, setAsideKey } from "./progressStorage.ts";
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
    channel: noChannel,
  });
  // A timed write first asks the channel, which answers after the current task.
  const runTimers = async () => {
    timers.splice(0).forEach((timer) => timer.run());
    await new Promise((resolve) => setTimeout(resolve));
  };
  return { recorder, writes, timers, runTimers, advance: (ms: number) => (now += ms) };
}

describe("ProgressRecorder", () => {
  it("writes a burst of keys once, a second after the first", async () => {
    const { recorder, writes, timers, runTimers } = recorderWithFakes();
    for (let index = 0; index < 50; index += 1) recorder.keyJudged({ pressed: "p", expected: "p", correct: true });
    expect(writes).toHaveLength(0);
    expect(timers.map((timer) => timer.ms)).toEqual([writeDelayMs]);

    await runTimers();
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
    expect(recorder.itemStats("lesson", "beginner", progressItemId("abc"))).toEqual({ finished: 1, bestNetWpm: 0, bestAccuracy: 75, last: 1_700_000_000_000 });
    expect(recorder.itemStats("lesson", "expert", progressItemId("abc"))).toBeUndefined();
    expect(recorder.itemStats("lesson", "beginner", "constructor")).toBeUndefined();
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
      channel: noChannel,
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

  it("keeps the keys of two copies of the program that write in turn, each with a storage of its own", async () => {
    let published: PublishedRecord | undefined;
    const channel = { latest: () => Promise.resolve(published), publish: (record: PublishedRecord) => void (published = record) };
    const copy = () => {
      const items = new Map<string, string>();
      const timers: (() => void)[] = [];
      const recorder = new ProgressRecorder({
        storage: { getItem: (name) => items.get(name) ?? null, setItem: (name, value) => void items.set(name, value) },
        now: () => 0,
        date: () => 1_700_000_000_000,
        setTimer: (run) => timers.push(run),
        channel,
      });
      const press = async (times: number) => {
        for (let index = 0; index < times; index += 1) recorder.keyJudged({ pressed: "q", expected: "p", correct: false });
        timers.splice(0).forEach((run) => run());
        await new Promise((resolve) => setTimeout(resolve));
      };
      return { recorder, items, press };
    };
    const first = copy();
    const second = copy();
    await new Promise((resolve) => setTimeout(resolve));
    let redrawn = 0;
    second.recorder.subscribe(() => (redrawn += 1));

    await first.press(2);
    await second.press(3);
    await first.press(2);
    await second.recorder.takeInOtherWrites();

    expect(parseProgress(first.items.get(progressStorageKey)!)).toMatchObject({ kind: "ok", record: { keys: { p: { presses: 7, errors: 7 } } } });
    expect(second.recorder.current().keys.p!.presses).toBe(7);
    expect(redrawn).toBe(2); // once for each write of the first copy it took in
  });

  it("saves nothing over unreadable data it could not set aside, until the learner resets", () => {
    const items: Record<string, string> = { [progressStorageKey]: "{broken" };
    for (let index = 0; index < keptSetAsideCopies; index += 1) items[setAsideKey(index)] = `{old ${index}`;
    const storage = { getItem: (name: string) => items[name] ?? null, setItem: (name: string, value: string) => void (items[name] = value) };
    const recorder = new ProgressRecorder({ storage, now: () => 0, date: () => 1_700_000_000_000, setTimer: () => undefined, channel: noChannel });

    recorder.keyJudged({ pressed: "p", expected: "p", correct: true });
    recorder.flush();
    expect(items[progressStorageKey]).toBe("{broken");
    expect(recorder.notice).toBe(blockedNotice);

    expect(recorder.replace()).toMatchObject({ saved: true });
    expect(recorder.notice).toBeUndefined();
  });

  it("keeps aside a record another copy published that it cannot read, before writing its own", async () => {
    const items: Record<string, string> = {};
    const storage = { getItem: (name: string) => items[name] ?? null, setItem: (name: string, value: string) => void (items[name] = value) };
    const newer = JSON.stringify({ ...emptyProgress(), version: 99 });
    const channel = { latest: () => Promise.resolve({ stamp: "newer-1", text: newer }), publish: () => undefined };
    const recorder = new ProgressRecorder({ storage, now: () => 0, date: () => 1, setTimer: () => undefined, channel });
    await new Promise((resolve) => setTimeout(resolve));
    channel.latest = () => Promise.resolve({ stamp: "newer-2", text: newer });

    recorder.keyJudged({ pressed: "p", expected: "p", correct: true });
    await recorder.takeInOtherWrites();
    recorder.flush();

    expect(items[setAsideKey(0)]).toBe(newer);
    expect(parseProgress(items[progressStorageKey]!)).toMatchObject({ kind: "ok", record: { keys: { p: { presses: 1 } } } });
  });

  it("says once why keys could not be saved, and no longer once a write succeeds", () => {
    let room = 0;
    const storage = {
      getItem: () => null,
      setItem: (_name: string, value: string) => {
        if (value.length > room) throw new DOMException("full", "QuotaExceededError");
      },
    };
    const recorder = new ProgressRecorder({ storage, now: () => 0, date: () => 1, setTimer: () => undefined, channel: noChannel });
    let told = 0;
    recorder.subscribe(() => (told += 1));

    recorder.keyJudged({ pressed: "p", expected: "p", correct: true });
    recorder.flush();
    recorder.keyJudged({ pressed: "p", expected: "p", correct: true });
    recorder.flush();
    expect({ told, unsaved: recorder.unsavedBecause() }).toEqual({ told: 1, unsaved: "the storage is full" });

    room = Infinity;
    recorder.keyJudged({ pressed: "p", expected: "p", correct: true });
    recorder.flush();
    expect({ told, unsaved: recorder.unsavedBecause() }).toEqual({ told: 2, unsaved: undefined });
  });

  it("never takes its own earlier record for another copy's, when a later one failed to publish", async () => {
    const published: PublishedRecord[] = [];
    const channel = { latest: () => Promise.resolve(published[0]), publish: (record: PublishedRecord) => void published.push(record) };
    const recorder = new ProgressRecorder({ storage: { getItem: () => null, setItem: () => undefined }, now: () => 0, date: () => 1, setTimer: () => undefined, channel });
    for (let write = 0; write < 3; write += 1) {
      recorder.keyJudged({ pressed: "p", expected: "p", correct: true });
      await recorder.takeInOtherWrites();
      recorder.flush();
    }
    expect(recorder.current().keys.p!.presses).toBe(3);
  });
});
