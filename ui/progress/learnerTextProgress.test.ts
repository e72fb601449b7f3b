import { expect, it } from "vitest";
import type { LearnerText } from "../dictionary/learnerText.ts";
import { progressItemId } from "../shell/progressPort.ts";
import { learnerTextProgress } from "./learnerTextProgress.ts";
import { emptyProgress } from "./progressRecord.ts";

const text = (id: string, title: string, exercises: string[]): LearnerText => ({ id, title, text: exercises.join(" "), exercises, addedAt: 0 });
const stats = (bestNetWpm: number, bestAccuracy: number, last: number) => ({ finished: 1, bestNetWpm, bestAccuracy, last });

it("gives each practised text its exercises done and best results over the lesson and the copying game", () => {
  const song = text("s", "Song", ["\u1000", "\u1001", "\u1002"]);
  const unpractised = text("u", "Letter", ["\u1010"]);
  const record = emptyProgress();
  record.exercises[`lesson/mytexts/${progressItemId("\u1000")}`] = stats(12, 90, 100);
  record.exercises[`normal/mytexts/${progressItemId("\u1000")}`] = stats(20, 80, 300);
  record.exercises[`normal/mytexts/${progressItemId("\u1002")}`] = stats(8, 100, 200);
  // The same text practised as a catalogue lesson is not the learner's text practised.
  record.exercises[`lesson/beginner/${progressItemId("\u1001")}`] = stats(50, 100, 400);

  expect(learnerTextProgress([unpractised, song], record)).toEqual([
    { id: "s", title: "Song", exercises: 3, finishedExercises: 2, bestNetWpm: 20, bestAccuracy: 100, last: 300 },
  ]);
});
