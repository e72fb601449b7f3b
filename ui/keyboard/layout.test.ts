import { describe, expect, it } from "vitest";
import { keyLayout, layoutKeys, leftHandKeys } from "./layout.ts";

const codePointCount = (text: string) => Array.from(text).length;

describe("keyLayout", () => {
  it("covers the 47 character keys once each, 40 px wide", () => {
    expect(Object.keys(keyLayout)).toHaveLength(47);
    expect(new Set(layoutKeys)).toEqual(new Set(Object.keys(keyLayout)));
    expect(layoutKeys.filter((key) => keyLayout[key].width !== 40)).toEqual([]);
  });

  it("types 1 to 5 code points without Shift and 1 to 3 with Shift", () => {
    for (const key of layoutKeys) {
      const { lower, upper } = keyLayout[key];
      expect(codePointCount(lower), key).toBeGreaterThanOrEqual(1);
      expect(codePointCount(lower), key).toBeLessThanOrEqual(5);
      expect(codePointCount(upper), key).toBeGreaterThanOrEqual(1);
      expect(codePointCount(upper), key).toBeLessThanOrEqual(3);
    }
  });

  it("has exactly twelve outputs that one key press types as several code points", () => {
    const multiCodePoint = layoutKeys.flatMap((key) =>
      (["lower", "upper"] as const)
        .filter((layer) => codePointCount(keyLayout[key][layer]) > 1)
        .map((layer) => `${key} ${layer}`),
    );
    expect(multiCodePoint.sort()).toEqual(
      [
        "` lower", "` upper", "- upper", "y upper", "u upper", "i upper",
        "\\ lower", "\\ upper", "l upper", "x upper", "c upper", "v upper",
      ].sort(),
    );
  });

  it("never types ASAT, U+1062, U+1063, U+1064, U+1003 or U+101E", () => {
    const untypeable = ["\u103A", "\u1062", "\u1063", "\u1064", "\u1003", "\u101E"];
    const outputs = layoutKeys.flatMap((key) => [keyLayout[key].lower, keyLayout[key].upper]);
    expect(outputs.filter((output) => untypeable.some((character) => output.includes(character)))).toEqual([]);
  });
});

describe("leftHandKeys", () => {
  it("holds the 21 keys left of 6, Y, H and N", () => {
    expect([...leftHandKeys].sort()).toEqual(
      ["`", "1", "2", "3", "4", "5", "q", "w", "e", "r", "t", "a", "s", "d", "f", "g", "z", "x", "c", "v", "b"].sort(),
    );
  });
});
