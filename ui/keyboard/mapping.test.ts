import { describe, expect, it } from "vitest";
import { layoutRows } from "./layoutRows.testdata.ts";
import { keyMap, mapKey, reverseKeyMap } from "./mapping.ts";

describe("keyMap", () => {
  it("has one entry for each of the 94 key values, none shadowing another", () => {
    expect(keyMap.size).toBe(94);
  });
});

describe("the layout", () => {
  const codePoints = (text: string | undefined) => Array.from(text ?? "", (character) => character.codePointAt(0));

  it.each(layoutRows)("the $key key types its two outputs and is found again from each", ({ key, shifted, lower, upper }) => {
    expect(codePoints(mapKey(key))).toEqual(codePoints(lower));
    expect(codePoints(mapKey(shifted))).toEqual(codePoints(upper));
    expect(codePoints(keyMap.get(key))).toEqual(codePoints(lower));
    expect(codePoints(keyMap.get(shifted))).toEqual(codePoints(upper));
    // A text on both layers of one key is lit on the Shift layer.
    expect(reverseKeyMap.get(upper)).toEqual({ key, shift: true });
    expect(reverseKeyMap.get(lower)).toEqual({ key, shift: lower === upper });
  });
});

describe("mapKey", () => {
  it.each([
    ["slash types a question mark", "/", "?"],
    ["Shift+slash types a slash", "?", "/"],
    ["right bracket types a closing quote", "]", "\u2019"],
    ["Shift+right bracket types the same quote", "}", "\u2019"],
    ["lower-case letter types the lower layer", "q", "\u1006"],
    ["upper-case letter (Shift or Caps Lock) types the upper layer", "Q", "\u1069"],
    ["digits stay on the lower layer under Caps Lock", "1", "\u1041"],
    ["punctuation stays on the lower layer under Caps Lock", ";", "\u1038"],
    ["one press can type several code points", "V", "\u101B\u103D\u103E"],
    ["Enter passes through", "Enter", "Enter"],
    ["CapsLock passes through", "CapsLock", "CapsLock"],
    ["ArrowLeft passes through", "ArrowLeft", "ArrowLeft"],
    ["the space bar types a space", " ", " "],
    ["a Karen key value from a system layout passes through", "\u103A", "\u103A"],
    ["a Karen output is not mapped again", "\u1006", "\u1006"],
  ])("%s", (_behaviour, keyValue, expected) => {
    expect(mapKey(keyValue)).toBe(expected);
  });
});

describe("reverseKeyMap", () => {
  it("holds the 94 outputs less the two that sit on both layers of one key", () => {
    expect(reverseKeyMap.size).toBe(92);
  });

  it.each([
    ["\u2019", { key: "]", shift: true }],
    ["\u201D", { key: "'", shift: true }],
    ["\u1069", { key: "q", shift: true }],
    ["\u1069\u1037", { key: "y", shift: true }],
    ["\u1061", { key: "a", shift: true }],
    ["\u101B", { key: "7", shift: true }],
    ["\u1006", { key: "q", shift: false }],
    ["?", { key: "/", shift: false }],
    ["/", { key: "/", shift: true }],
    ["\u1016\u103B\u102D\u1069\u1037", { key: "`", shift: false }],
  ])("finds %j on its key and layer", (text, position) => {
    expect(reverseKeyMap.get(text)).toEqual(position);
  });

  it.each([
    ["a composite unit", "\u1065\u103A"],
    ["a composite unit", "\u1063\u103A"],
    ["a composite unit", "\u1062\u103A"],
    ["the space", " "],
    ["part of a key's output", "\u1016\u103B"],
    ["a character no key types", "\u103A"],
  ])("finds nothing for %s (%j)", (_kind, text) => {
    expect(reverseKeyMap.get(text)).toBeUndefined();
  });
});
