// What recording adds to the lesson's key handling: the same key sequence judged by the typing step
// alone (recording off) and followed by naming the keys and counting them into a full store (recording
// on), in alternating batches within one run. Median time per key of each, and their difference.
import { judgedKey } from "../ui/keyboard/judgedKey.ts";
import { typingStep, freshTypingState, type TypingState } from "../ui/keyboard/typingStep.ts";
import { deriveLessonSet } from "../ui/lessons/lessonCatalogue.ts";
import { noChannel, ProgressRecorder } from "../ui/progress/progressRecorder.ts";
import { makeDictionaryFixture } from "../scripts/make-dictionary-fixture.ts";
import { fullProgressStore } from "./fullProgressStore.ts";
import { keyValueTyping } from "./keyToDom.ts";
import { median } from "./percentile.ts";

const batches = 400;
const keysPerBatch = 100;

const exercises = deriveLessonSet(makeDictionaryFixture()).intermediate;
const text = exercises.reduce((longest, candidate) => (candidate.length > longest.length ? candidate : longest));
const firstKey = keyValueTyping(Array.from(text)[0]!);
// A correct key, a wrong key and Backspace, over and over, as the lesson screen sees them.
const keys = Array.from({ length: keysPerBatch }, (_, index) => [firstKey, "`", "Backspace"][index % 3]!);

const stored = JSON.stringify(fullProgressStore(Date.now()));
const recorder = new ProgressRecorder({
  storage: { getItem: () => stored, setItem: () => undefined },
  now: () => performance.now(),
  date: () => Date.now(),
  setTimer: () => undefined,
  channel: noChannel,
});

function runBatch(recording: boolean): number {
  let state: TypingState = freshTypingState;
  const start = performance.now();
  for (const key of keys) {
    const step = typingStep(text, state, key, false);
    if (step.kind !== "type") continue;
    if (recording && key !== "Backspace") recorder.keyJudged(judgedKey(text, state.typed, key, step.state.lastKeyCorrect));
    state = step.state;
  }
  return (performance.now() - start) / keysPerBatch;
}

for (let warmUp = 0; warmUp < 50; warmUp += 1) runBatch(warmUp % 2 === 0);
const off: number[] = [];
const on: number[] = [];
for (let batch = 0; batch < batches; batch += 1) {
  off.push(runBatch(false));
  on.push(runBatch(true));
}
const [offMedian, onMedian] = [median(off), median(on)];
console.log(
  `lesson key handling per key, ${batches} batches of ${keysPerBatch} keys on an exercise of ${text.length} code units, ` +
    `full store: recording off median ${(offMedian * 1000).toFixed(2)} µs, on ${(onMedian * 1000).toFixed(2)} µs, ` +
    `added ${((onMedian - offMedian) * 1000).toFixed(2)} µs (goal under 50 µs)`,
);
