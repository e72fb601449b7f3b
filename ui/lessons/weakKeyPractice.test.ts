import { describe, expect, it } from "vitest";
import { builtinLessons } from "./builtinLessons.ts";
import { textsPerKey, weakKeyExercises, weakKeyPractice } from "./weakKeyPractice.ts";

const pa = "\u1015"; // typed by y
const ka = "\u1000"; // typed by u
const sa = "\u1005"; // typed by p
const first = () => 0;

describe("weakKeyExercises", () => {
  it("takes texts holding the weakest key's output first, each text once", () => {
    const pool = [`${ka}${pa}`, `${pa}${pa}`, `${ka}${ka}`, `${sa}${sa}`, `${ka}${pa}`];
    expect(weakKeyExercises(pool, ["y", "u"], first)).toEqual([`${ka}${pa}`, `${pa}${pa}`, `${ka}${ka}`]);
  });

  it.each([
    { name: "a single character", text: pa },
    { name: "a text longer than 24", text: pa.repeat(25) },
    { name: "an untypable text", text: `${pa}\u103A` },
  ])("leaves out $name", ({ text }) => {
    expect(weakKeyExercises([text], ["y"], first)).toEqual([]);
  });

  it("draws with the random source among the texts holding a key, at most five per key", () => {
    const pool = Array.from({ length: 8 }, (_, index) => pa + "\u1041\u1042\u1043\u1044\u1045\u1046\u1047\u1048"[index]);
    const draws = [0.99, 0, 0.5, 0, 0];
    const exercises = weakKeyExercises(pool, ["y"], () => draws.shift()!);
    expect(exercises).toHaveLength(textsPerKey);
    expect(exercises.slice(0, 3)).toEqual([pool[7], pool[0], pool[4]]);
  });
});

describe("weakKeyPractice", () => {
  it("offers the beginner exercises while weak keys are unknown", () => {
    expect(weakKeyPractice(builtinLessons, undefined, first)).toEqual({ keyOutputs: [], exercises: builtinLessons.beginner });
  });

  it("names what the weak keys type", () => {
    const lessons = { ...builtinLessons, intermediate: [`${pa}${ka}`] };
    expect(weakKeyPractice(lessons, ["y"], first)).toEqual({ keyOutputs: [pa], exercises: [`${pa}${ka}`] });
  });
});
