import { describe, expect, it } from "vitest";
import type { LearnerText } from "../dictionary/learnerText.ts";
import { myTextsExerciseLabel, myTextsExercises, practiseTextIndex, storedPlaceIndex } from "./myTextsLevel.ts";

const text = (id: string, title: string, exercises: string[]): LearnerText => ({ id, title, text: exercises.join(" "), exercises, addedAt: 0 });
const song = text("s", "Song", ["\u1000", "\u1001", "\u1002"]);
const letter = text("l", "Letter", ["\u1010"]);
const none = () => false;

describe("the My texts level", () => {
  it("lists every text's exercises, texts in the given order, each text's in its own, labelled by title", () => {
    const exercises = myTextsExercises([letter, song]);
    expect(exercises.map((exercise) => [exercise.text, myTextsExerciseLabel(exercise)])).toEqual([
      ["\u1010", "Letter"],
      ["\u1000", "Song 1/3"],
      ["\u1001", "Song 2/3"],
      ["\u1002", "Song 3/3"],
    ]);
  });

  it("keeps the learner's place on the same exercise when a new text comes first", () => {
    const before = myTextsExercises([song]);
    const stored = storedPlaceIndex(1, before.length);
    const after = myTextsExercises([letter, song]);
    expect(after[storedPlaceIndex(stored, after.length)]!.text).toBe(before[1]!.text);
  });

  it("reads a stored place beyond the level as its first exercise", () => {
    expect(storedPlaceIndex(7, 3)).toBe(0);
  });

  it.each([
    { name: "at the text's first unfinished exercise", finished: ["\u1000"], textId: "s", index: 2 },
    { name: "at its first exercise when all are finished", finished: ["\u1000", "\u1001", "\u1002"], textId: "s", index: 1 },
    { name: "nowhere for a text that is gone", finished: [] as string[], textId: "gone", index: undefined },
  ])("starts practising a text $name", ({ finished, textId, index }) => {
    const exercises = myTextsExercises([letter, song]);
    expect(practiseTextIndex(exercises, textId, (exercise) => finished.includes(exercise))).toBe(index);
  });

  it("starts a text whose exercise also ends another text within that text", () => {
    const echo = text("e", "Echo", ["\u1010", "\u1011"]);
    expect(practiseTextIndex(myTextsExercises([letter, echo]), "e", none)).toBe(1);
  });
});
