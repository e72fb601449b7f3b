import { readFileSync } from "node:fs";
import { describe, expect, it } from "vitest";
import { checkDictionaryFile, serialiseDictionary } from "./dictionaryFileFormat.ts";
import { entriesWithMeanings } from "./testEntries.ts";

const entries = entriesWithMeanings("\u101D\u106D", 'a "quoted" \\ note', "\u1000 [.]");
const goodText = serialiseDictionary(entries);
const bytes = (text: string) => new TextEncoder().encode(text);

function problemOf(content: string | Uint8Array): string | undefined {
  const check = checkDictionaryFile(typeof content === "string" ? bytes(content) : content);
  return check.ok ? undefined : check.problem;
}

describe("dictionary file format", () => {
  it("writes what JSON.stringify writes with two-space indentation, CRLF line ends and a final line end", () => {
    expect(goodText).toBe(JSON.stringify(entries, null, 2).replaceAll("\n", "\r\n") + "\r\n");
    expect(serialiseDictionary([])).toBe("[]\r\n");
  });

  it.each([
    ["a file it wrote", goodText],
    ["the same without the final line end", goodText.slice(0, -2)],
    ["an empty list", "[]"],
  ])("accepts %s", (_, text) => {
    expect(checkDictionaryFile(bytes(text))).toEqual({ ok: true, entries: JSON.parse(text) });
  });

  it("accepts the shipped sample", () => {
    const sample = readFileSync(new URL("../../assets/englishtopwo.json", import.meta.url));

    expect(problemOf(sample)).toBeUndefined();
  });

  const swapped = goodText.replace('"verb": "n",\r\n    "meaning": "a \\"quoted\\" \\\\ note"', '"meaning": "x",\r\n    "verb": "n"');
  const recordOneWithLf = goodText.replace('"word": "word 1",\r\n', '"word": "word 1",\n');

  it.each([
    ["a byte-order mark", new Uint8Array([0xef, 0xbb, 0xbf, ...bytes(goodText)]), "the file starts with a byte-order mark"],
    ["bytes that are not UTF-8", new Uint8Array([0x5b, 0xff, 0x5d]), "the file is not valid UTF-8"],
    ["text that is not JSON", goodText.slice(0, 40), "the file is not valid JSON"],
    ["an object at the top level", '{"word": "a"}', "the top level is an object, expected an array"],
    ["a record with members missing", '[{"word": "a"}, 7]', "record at index 0 has the members word;"],
    ["a record that is not an object", goodText.replace(/\{[^}]*"word 1"[^}]*\}/, "7"), "record at index 1 is a number, expected an object"],
    ["members out of order", swapped, "record at index 1 has the members word, meaning, verb, const, source; expected word, verb, meaning, const, source in that order"],
    ["a member that is not text", goodText.replace('"verb": "n"', '"verb": null'), 'record at index 0: "verb" is null, expected a string'],
    ["a line end without CR", recordOneWithLf, "record at index 1, line 10: line ends with LF only, expected CRLF"],
    ["four-space indentation", JSON.stringify(entries, null, 4).replaceAll("\n", "\r\n"), "record at index 0, line 2: indented by 4 spaces, expected 2 (two per level)"],
    ["a blank line after the list", `${goodText}\r\n`, "line 24: text after the closing bracket"],
    ["the whole list on one line", JSON.stringify(entries), "line 1: reads"],
  ])("names the first problem of %s", (_, content, problem) => {
    expect(problemOf(content)).toContain(problem);
  });
});
