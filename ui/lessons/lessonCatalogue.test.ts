import { describe, expect, it } from "vitest";
import { entriesWithMeanings } from "../dictionary/testEntries.ts";
import { builtinLessons } from "./builtinLessons.ts";
import { keyRowDrills } from "./drillKeyRows.ts";
import { deriveLessonSet, lengthBuckets } from "./lessonCatalogue.ts";

const ka = "\u1000";
const kha = "\u1001";

describe("key-row drills", () => {
  it("drill each row's one-character outputs, then the first 20 of them mixed", () => {
    expect(keyRowDrills).toEqual([
      "\u1060 \u103C \u102D \u102F \u103B \u1030 \u1066 \u1038 \u102B \u1037",
      "\u1019 \u1000 \u1014 \u1004 \u1010 \u1065 \u1006 \u1005 \u1021 \u1015",
      "\u101C \u100E \u1001 , \u1011 . \u1016 ? \u1018 \u100A",
      "\u1041 \u1042 \u1043 \u1044 \u1045 \u1046 \u1047 \u1048 \u1049 \u1040",
      "\u1060 \u103C \u102D \u102F \u103B \u1030 \u1066 \u1038 \u102B \u1037 " +
        "\u1019 \u1000 \u1014 \u1004 \u1010 \u1065 \u1006 \u1005 \u1021 \u1015",
    ]);
  });
});

describe("lesson catalogue from the dictionary", () => {
  it("gives an empty dictionary the five drills and the built-in lessons elsewhere", () => {
    const lessons = deriveLessonSet([]);

    expect(lessons.beginner).toEqual(keyRowDrills);
    expect(lessons.intermediate).toBe(builtinLessons.intermediate);
    expect(lessons.advanced).toBe(builtinLessons.advanced);
    expect(lessons.expert).toBe(builtinLessons.expert);
  });

  it.each([
    [6, "short"],
    [7, "medium"],
    [12, "medium"],
    [13, "long"],
    [24, "long"],
    [25, "veryLong"],
  ] as const)("puts a text of %i code points in the %s bucket", (length, bucket) => {
    const text = ka.repeat(length);

    expect(lengthBuckets([text])[bucket]).toEqual([text]);
  });

  it("sends each length bucket to its level and keeps file order", () => {
    const texts = [ka.repeat(25), ka.repeat(12), ka.repeat(6), ka.repeat(24), ka.repeat(7), kha.repeat(2)];

    const lessons = deriveLessonSet(entriesWithMeanings(...texts));

    expect(lessons.beginner).toEqual([...keyRowDrills, ka.repeat(6), kha.repeat(2)]);
    expect(lessons.intermediate).toEqual([ka.repeat(12), ka.repeat(7)]);
    expect(lessons.advanced).toEqual([ka.repeat(24)]);
    expect(lessons.expert).toEqual([ka.repeat(25)]);
  });

  it("uses a one-code-point text nowhere", () => {
    const lessons = deriveLessonSet(entriesWithMeanings(ka));

    expect(lessons).toEqual({ ...builtinLessons, beginner: keyRowDrills });
  });

  it("strips texts, skips blank ones and takes a repeated text once, at its first place", () => {
    const entries = entriesWithMeanings(`  ${ka}${kha} `, "   ", "", kha.repeat(3), `${ka}${kha}`, `\t${kha.repeat(3)}`);

    expect(deriveLessonSet(entries).beginner).toEqual([...keyRowDrills, `${ka}${kha}`, kha.repeat(3)]);
  });

  it("takes at most 28 short words, the first ones in file order", () => {
    const words = Array.from({ length: 30 }, (_, index) => String.fromCodePoint(0x1000 + index).repeat(2));

    const beginner = deriveLessonSet(entriesWithMeanings(...words)).beginner;

    expect(beginner).toEqual([...keyRowDrills, ...words.slice(0, 28)]);
  });
});
