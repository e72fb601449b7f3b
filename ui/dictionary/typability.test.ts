import { describe, expect, it } from "vitest";
import { insertedCharacters, isTypable, untypableCharacters } from "./typability.ts";

describe("typability on the layout", () => {
  it.each([
    ["single-key characters and spaces", "\u101D\u106D \u1000", []],
    ["a multi-character key output", "\u1016\u103B\u102D\u1069\u1037", []],
    ["ASCII a key types as itself", "\u1000-\u1000", []],
    ["a bracketed note", "\u1000 [.]", ["[", "]"]],
    ["the asat", "\u1000\u103A", ["\u103A"]],
    ["part of an output only", "\u1017\u102D", ["\u1017"]],
  ])("judges %s", (_, text, stoppers) => {
    expect(isTypable(text)).toBe(stoppers.length === 0);
    expect(untypableCharacters(text)).toEqual(stoppers);
  });
});

describe("insertedCharacters: what the insert key enters while typing a text", () => {
  it.each([
    ["nothing in a typable text", "\u1000\u102D \u1015\u102F\u104B", []],
    ["the asat, which no key types", "\u1000\u103A \u1000", [{ character: "\u103A", offset: 1 }]],
    ["each of two foreign characters, by position", "a\u1000a", [{ character: "a", offset: 0 }, { character: "a", offset: 2 }]],
    ["a letter that only comes with a mark its key adds", "\u1017\u102D", [{ character: "\u1017", offset: 0 }]],
    ["no part of a whole multi-character output", "\u1017\u102F", []],
    ["a character beyond the basic plane whole", "\u{1F600}\u1000", [{ character: "\u{1F600}", offset: 0 }]],
  ])("finds %s", (_, text, inserted) => {
    expect(insertedCharacters(text)).toEqual(inserted);
  });
});
