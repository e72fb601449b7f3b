import { describe, expect, it } from "vitest";
import { longestText } from "./learnerTextRecord.ts";
import { checkLearnerText, freeTitle } from "./textCheck.ts";

const sentence = "\u1000\u102D \u1015\u102F\u104B";

describe("checkLearnerText", () => {
  it.each([
    ["an empty text", " \n\u200B ", /empty/],
    ["a text with no Myanmar letters", "Hello, world. 123 \u1041\u1042", /no letters of the Myanmar script/],
    ["a text over the bound, saying the bound", "\u1000".repeat(longestText + 1), /200,001 characters; a text may hold at most 200,000/],
  ])("refuses %s with the reason", (_, raw, reason) => {
    const check = checkLearnerText(raw);
    expect(check.kind).toBe("refused");
    expect(check.kind === "refused" && check.reason).toMatch(reason);
  });

  it("accepts a text at the bound once normalised", () => {
    expect(checkLearnerText(` ${"\u1000".repeat(longestText)} `).kind).toBe("accepted");
  });

  it("gives the normalised text, each inserted character with its count in order of first use, and the exercises", () => {
    const check = checkLearnerText(`${sentence}\u200B\r\n\u1000\u103A (\u1000\u103A)`);
    expect(check).toMatchObject({
      kind: "accepted",
      normalised: { text: `${sentence}\n\u1000\u103A (\u1000\u103A)`, invisibleRemoved: 1 },
      insertedCounts: [{ character: "\u103A", count: 2 }],
      exercises: [sentence, "\u1000\u103A (\u1000\u103A)"],
    });
  });
});

describe("freeTitle", () => {
  it.each([
    ["a title no text has", "Song", [], "Song"],
    ["a taken title as the first free copy", "Song", ["Song", "Song (2)"], "Song (3)"],
    ["a long taken title cut between clusters to fit", "\u1000\u102D".repeat(50), ["\u1000\u102D".repeat(50)], `${"\u1000\u102D".repeat(48)} (2)`],
  ])("gives %s", (_, title, taken, free) => {
    expect(freeTitle(title, new Set(taken))).toBe(free);
  });
});
