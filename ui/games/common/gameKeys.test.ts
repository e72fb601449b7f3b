import { describe, expect, it } from "vitest";
import { gameCharToKey, keyTokenOf } from "./gameKeys.ts";
import { stripKeyLabel, stripKeyState } from "./stripKeys.ts";

describe("key tokens", () => {
  it.each([
    ["q", "q"],
    ["Q", "q"],
    ["!", "1"],
    ["~", "`"],
    ['"', "'"],
    ["?", "/"],
    ["/", "/"],
    ["|", "\\"],
    [" ", " "],
    ["\u1000", "\u1000"],
    ["Enter", undefined],
    ["Backspace", undefined],
    ["ArrowLeft", undefined],
    ["Dead", undefined],
  ])("%j is the key %j", (keyValue, token) => {
    expect(keyTokenOf(keyValue)).toBe(token);
  });
});

describe("the key that types a game character", () => {
  it("knows 77 outputs, each at its first producer, and none that a key types as itself", () => {
    expect(gameCharToKey.size).toBe(77);
    expect(Object.fromEntries(
      ["\u1000", "\u1069\u1037", "\u106B", "?", "/", "\u2019", "\u201D", "\u1016\u103B\u102D\u1069\u1037", "\u103D"].map(
        (text) => [text, gameCharToKey.get(text)],
      ),
    )).toEqual({
      "\u1000": { key: "u", shift: false },
      "\u1069\u1037": { key: "y", shift: true },
      "\u106B": { key: "e", shift: true },
      "?": { key: "/", shift: false },
      "/": { key: "/", shift: true },
      "\u2019": { key: "]", shift: false },
      "\u201D": { key: "'", shift: false },
      "\u1016\u103B\u102D\u1069\u1037": { key: "`", shift: false },
      "\u103D": { key: "g", shift: true },
    });
    for (const own of ["-", "=", ",", ".", "!", "#", "$", "%", "^", "*", "(", ")", "+", "<", ">", " "]) {
      expect(gameCharToKey.has(own)).toBe(false);
    }
  });
});

describe("the game keyboard", () => {
  const hit = { keyToken: "y", mappedChar: "\u1015", matched: true };
  const miss = { keyToken: "1", mappedChar: "!", matched: false };

  it.each([
    ["a shifted output marks its key and both Shift keys", "\u1069\u1037", undefined, { y: "marked", Shift: "marked", u: "normal" }],
    ["an unshifted output marks only its key", "\u1000", undefined, { u: "marked", Shift: "normal", y: "normal" }],
    ["a text no key types marks nothing", "!", undefined, { 1: "normal", Shift: "normal" }],
    ["a flash outranks the mark", "\u1069\u1037", hit, { y: "hit", Shift: "marked" }],
    ["Shift+1 flashes the 1 key red", "", miss, { 1: "miss", Shift: "normal" }],
  ] as const)("%s", (_, target, feedback, states) => {
    for (const [key, state] of Object.entries(states)) {
      expect(stripKeyState(key as never, target, feedback)).toBe(state);
    }
  });

  it.each([
    ["q", false, "\u1006"],
    ["q", true, "\u1069"],
    ["/", false, "?"],
    ["/", true, "/"],
    ["-", false, "-"],
    ["1", true, "!"],
    ["Back", true, "\u232B"],
    ["Shift", false, "\u21E7"],
  ] as const)("labels %s on the %s layer with %j", (key, shifted, label) => {
    expect(stripKeyLabel(key, shifted)).toBe(label);
  });
});
