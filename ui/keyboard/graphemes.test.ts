import { afterEach, describe, expect, it, vi } from "vitest";
import { dropLastGrapheme, mapTextByGraphemes, splitGraphemes } from "./graphemes.ts";
import { keyMap } from "./mapping.ts";

describe("splitGraphemes", () => {
  it.each([
    ["", []],
    ["\u1000\u103B\u102D", ["\u1000\u103B\u102D"]],
    ["\u1000\u102D\u1000", ["\u1000\u102D", "\u1000"]],
    ["\u1000 ", ["\u1000", " "]],
    ["\r\n", ["\r\n"]],
  ])("splits %j into %j", (text, segments) => {
    expect(splitGraphemes(text)).toEqual(segments);
  });
});

describe("dropLastGrapheme", () => {
  it.each([
    ["", ""],
    ["\u1000\u102D", ""],
    ["\u1000\u102D\u1000", "\u1000\u102D"],
    ["\u1000 ", "\u1000"],
  ])("turns %j into %j", (text, expected) => {
    expect(dropLastGrapheme(text)).toBe(expected);
  });
});

describe("mapTextByGraphemes", () => {
  it.each([
    ["maps each key value through keyMap", "qQ", keyMap, "\u1006\u1069"],
    ["keeps characters the table lacks", "q\u1000\u102D!", new Map([["q", "x"]]), "x\u1000\u102D!"],
    ["falls back to the lower-case form", "Q", new Map([["q", "x"]]), "x"],
    ["prefers the exact entry to the lower-case one", "Q", new Map([["q", "x"], ["Q", "y"]]), "y"],
    ["replaces a whole cluster at once", "\u1000\u102D", new Map([["\u1000\u102D", "z"], ["\u1000", "k"]]), "z"],
  ])("%s", (_behaviour, text, table, expected) => {
    expect(mapTextByGraphemes(text, table)).toBe(expected);
  });
});

describe("without a grapheme segmenter", () => {
  afterEach(() => {
    vi.unstubAllGlobals();
    vi.resetModules();
  });

  async function loadWithoutSegmenter() {
    vi.stubGlobal("Intl", { ...Intl, Segmenter: undefined });
    vi.resetModules();
    return import("./graphemes.ts");
  }

  it.each([
    ["", []],
    ["\u1000\u103B\u102D", ["\u1000\u103B\u102D"]],
    ["\u1000\u102D\u1000", ["\u1000\u102D", "\u1000"]],
    ["\u102D\u103B\u1000", ["\u102D\u103B", "\u1000"]],
    ["\r\n", ["\r", "\n"]],
    ["\uD83D\uDE00a", ["\uD83D\uDE00", "a"]],
  ])("splits %j into %j by base character and following marks", async (text, segments) => {
    const { splitGraphemes: splitWithoutSegmenter } = await loadWithoutSegmenter();
    expect(splitWithoutSegmenter(text)).toEqual(segments);
  });

  it("still drops one whole cluster", async () => {
    const { dropLastGrapheme: dropWithoutSegmenter } = await loadWithoutSegmenter();
    expect(dropWithoutSegmenter("\u1000\u102D\u1000\u103B\u102D")).toBe("\u1000\u102D");
  });
});
