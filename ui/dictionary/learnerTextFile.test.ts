import { describe, expect, it } from "vitest";
import { exportTexts, importTexts, importTextsFile, largestTextsFileBytes } from "./learnerTextFile.ts";
import { longestText, mostTexts } from "./learnerTextRecord.ts";

const song = { title: "Song", text: "\u1000\u102D \u1015\u102F\u104B" };
const file = (fields: object) => JSON.stringify({ format: "lumbrasa-texts", version: 1, ...fields });

describe("the texts file", () => {
  it("brings back what was exported, title and text, in order", () => {
    const texts = [song, { title: "Letter", text: "\u1010\u102D\n\u1019\u102F" }];
    expect(importTexts(exportTexts(texts))).toEqual({ kind: "accepted", texts });
  });

  it("leaves unknown fields behind and normalises what it takes in", () => {
    const imported = importTexts(file({ extra: 1, texts: [{ title: "  Song\u200B ", text: `\uFEFF${song.text}\r\n`, id: "x", addedAt: 1 }] }));
    expect(imported).toEqual({ kind: "accepted", texts: [song] });
  });

  it.each([
    ["a file that is not JSON", "{texts", /not a Lumbrasa texts file \(it is not JSON\)/],
    ["a progress file", JSON.stringify({ version: 1, keys: {}, results: [] }), /not a Lumbrasa texts file \(it does not say it holds texts\)/],
    ["a file of a newer version", file({ version: 2, texts: [song] }), /newer version of the tutor \(version 2\)/],
    ["a file of an unknown older version", file({ version: 0, texts: [song] }), /version 0 is unknown/],
    ["a file without texts", file({ texts: [] }), /it holds no texts/],
    ["texts that are not a list", file({ texts: { 0: song } }), /texts are not a list/],
    ["more texts than the store holds", file({ texts: Array.from({ length: mostTexts + 1 }, () => song) }), /more than 500 texts/],
    ["a text that is not an object", file({ texts: [song, "Song"] }), /text 2 is not an object/],
    ["a text whose text is a number", file({ texts: [{ title: "Song", text: 5 }] }), /text 1 is not a text/],
    ["a text without a title", file({ texts: [song, { title: " \u200B", text: song.text }] }), /Text 2 of this file cannot be imported\. A text needs a title\./],
    ["an English text among Karen ones", file({ texts: [song, { title: "Note", text: "Hello" }] }), /Text 2 of this file, "Note", cannot be imported\. It has no letters of the Myanmar script/],
    ["a text over the bound", file({ texts: [{ title: "Book", text: "\u1000".repeat(longestText + 1) }] }), /"Book", cannot be imported\. It has 200,001 characters/],
  ])("refuses %s whole, saying why", (_, json, message) => {
    const imported = importTexts(json);
    expect(imported.kind).toBe("refused");
    expect(imported.kind === "refused" && imported.message).toMatch(message);
    expect(imported.kind === "refused" && imported.message).toMatch(/Nothing was imported\.$/);
  });

  it("refuses a file over the size bound before reading it", async () => {
    const huge = { size: largestTextsFileBytes + 1, text: () => Promise.reject(new Error("read")) } as unknown as Blob;
    expect(await importTextsFile(huge)).toEqual({ kind: "refused", message: expect.stringMatching(/larger than 5 MB/) });
  });
});
