import { describe, expect, it } from "vitest";
import { decideStartTextSize, nextTextSize, textSizeScales } from "./textSize.ts";

describe("text size", () => {
  it.each([
    { stored: null, size: "normal" },
    { stored: "normal", size: "normal" },
    { stored: "large", size: "large" },
    { stored: "largest", size: "largest" },
    { stored: "Large", size: "normal" },
    { stored: "huge", size: "normal" },
    { stored: "", size: "normal" },
  ])("stored $stored starts at $size", ({ stored, size }) => {
    expect(decideStartTextSize(stored)).toBe(size);
  });

  it("steps through three growing sizes and then back to normal", () => {
    const visited = [nextTextSize("normal"), nextTextSize(nextTextSize("normal")), nextTextSize(nextTextSize(nextTextSize("normal")))];

    expect(visited).toEqual(["large", "largest", "normal"]);
    expect(textSizeScales.normal).toBe(1);
    expect(textSizeScales.normal < textSizeScales.large && textSizeScales.large < textSizeScales.largest).toBe(true);
  });
});
