import { describe, expect, it } from "vitest";
import { splitGraphemes } from "../keyboard/graphemes.ts";
import { longestExercise, splitIntoExercises } from "./exerciseSplit.ts";

const word = "\u1000\u102D\u1015\u102F"; // ကိပု: two clusters
const end = "\u104B"; // ။
const clause = "\u104A"; // ၊

describe("splitIntoExercises", () => {
  it.each([
    ["one short sentence whole", `${word} ${word}${end}`, [`${word} ${word}${end}`]],
    ["after each section mark, with the closing quote it is followed by", `\u201C${word}${end}\u201D ${word}${end} ${word}`, [`\u201C${word}${end}\u201D`, `${word}${end}`, word]],
    ["at line ends, blank lines making no exercise", `${word}\n\n${word} ${word}`, [word, `${word} ${word}`]],
    ["not at a clause mark in a sentence that fits", `${word}${clause} ${word}${end}`, [`${word}${clause} ${word}${end}`]],
  ])("cuts %s", (_, text, exercises) => {
    expect(splitIntoExercises(text)).toEqual(exercises);
  });

  it("cuts a long sentence after its last clause mark that fits", () => {
    const first = `${word} `.repeat(20) + clause; // 101 code units
    const second = `${word} `.repeat(25) + end;
    expect(splitIntoExercises(`${first} ${second}`)).toEqual([first, second.trim()]);
  });

  it("cuts a long sentence without marks at spaces, each piece within the bound", () => {
    const sentence = Array.from({ length: 100 }, () => word).join(" ");
    const exercises = splitIntoExercises(sentence);
    expect(exercises.join(" ")).toBe(sentence);
    expect(exercises.every((exercise) => exercise.length <= longestExercise && exercise.startsWith(word) && exercise.endsWith(word))).toBe(true);
  });

  it("cuts a long run without spaces between clusters, never inside one", () => {
    // Clusters of 3, 2 and 2 code units after one of 1, so a cut at the bound itself would fall inside one.
    const run = "\u1015" + "\u1000\u102D\u102F\u1015\u102F\u1010\u102D".repeat(60);
    const exercises = splitIntoExercises(run);
    expect(exercises.join("")).toBe(run);
    expect(exercises.every((exercise) => exercise.length <= longestExercise)).toBe(true);
    expect(exercises.flatMap(splitGraphemes)).toEqual(splitGraphemes(run));
  });
});
