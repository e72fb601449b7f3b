import { describe, expect, it } from "vitest";
import { isTypable, untypableCharacters } from "./typability.ts";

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
