import { describe, expect, it } from "vitest";
import { normaliseText } from "./textNormalisation.ts";

const ka = "\u1000";
const pa = "\u1015";

describe("normaliseText", () => {
  it.each([
    { name: "Windows and old Mac line ends", raw: `${ka}\r\n${pa}\r${ka}`, text: `${ka}\n${pa}\n${ka}`, invisible: 0, spaces: 0, blank: 0 },
    { name: "runs of spaces, tabs and no-break spaces", raw: `${ka}  \t${pa}\u00A0\u00A0${ka}`, text: `${ka} ${pa} ${ka}`, invisible: 0, spaces: 3, blank: 0 },
    { name: "spaces at the ends of lines", raw: `  ${ka} \n\t${pa}  `, text: `${ka}\n${pa}`, invisible: 0, spaces: 6, blank: 0 },
    { name: "zero-width spaces, joiners, direction marks and a BOM", raw: `\uFEFF${ka}\u200B${pa}\u200C\u200D${ka}\u200E`, text: `${ka}${pa}${ka}`, invisible: 5, spaces: 0, blank: 0 },
    { name: "control characters", raw: `${ka}\u0000\u0007${pa}\u001B`, text: `${ka}${pa}`, invisible: 3, spaces: 0, blank: 0 },
    { name: "blank lines beyond one, and at the ends", raw: `\n\n${ka}\n\n\n \n${pa}\n\n`, text: `${ka}\n\n${pa}`, invisible: 0, spaces: 1, blank: 6 },
    { name: "nothing from a tidy text, marks and all", raw: `${ka}\u102D ${pa}\u102F\u104B\n${ka}`, text: `${ka}\u102D ${pa}\u102F\u104B\n${ka}`, invisible: 0, spaces: 0, blank: 0 },
  ])("tidies $name and counts what it removed", ({ raw, text, invisible, spaces, blank }) => {
    expect(normaliseText(raw)).toEqual({ text, invisibleRemoved: invisible, spacesRemoved: spaces, blankLinesRemoved: blank });
  });

  it("keeps a lone surrogate out, as no reader sees it", () => {
    expect(normaliseText(`${ka}\uD800${pa}`).text).toBe(`${ka}${pa}`);
  });
});
