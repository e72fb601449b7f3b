import { dictionaryEntryFields, type DictionaryEntry } from "./dictionaryEntry.ts";

// The shipped file is UTF-8 without a byte-order mark: one array, two-space indentation, CRLF line ends,
// and in every record exactly the five text members in a fixed order. Keeping the exact layout makes a
// changed file diff cleanly against the old one.

const lineEnd = "\r\n";

export type DictionaryFileCheck =
  | { readonly ok: true; readonly entries: DictionaryEntry[] }
  | { readonly ok: false; readonly problem: string };

const recordSeparator = "," + lineEnd;
const openingText = "[" + lineEnd;

// The same text JSON.stringify(entries, null, 2) gives, written out so each record's place is known.
function recordText(entry: DictionaryEntry): string {
  const members = dictionaryEntryFields.map((field) => `    ${JSON.stringify(field)}: ${JSON.stringify(entry[field])}`);
  return ["  {", members.join(recordSeparator), "  }"].join(lineEnd);
}

/** Writes entries in the dictionary file's layout, ending with a line end. */
export function serialiseDictionary(entries: readonly DictionaryEntry[]): string {
  if (entries.length === 0) return "[]" + lineEnd;
  return openingText + entries.map(recordText).join(recordSeparator) + lineEnd + "]" + lineEnd;
}

function describeType(value: unknown): string {
  if (value === null) return "null";
  if (Array.isArray(value)) return "an array";
  return typeof value === "object" ? "an object" : `a ${typeof value}`;
}

function recordProblem(record: unknown, index: number): string | undefined {
  const where = `record at index ${index}`;
  if (typeof record !== "object" || record === null || Array.isArray(record)) {
    return `${where} is ${describeType(record)}, expected an object`;
  }
  const members = Object.keys(record);
  if (members.join() !== dictionaryEntryFields.join()) {
    return (
      `${where} has the members ${members.join(", ") || "(none)"}; ` +
      `expected ${dictionaryEntryFields.join(", ")} in that order`
    );
  }
  for (const field of dictionaryEntryFields) {
    const value = (record as Record<string, unknown>)[field];
    if (typeof value !== "string") return `${where}: "${field}" is ${describeType(value)}, expected a string`;
  }
  return undefined;
}

/** The index of the record whose text (with the separator after it) holds `offset` of the file's text. */
function recordAtOffset(entries: readonly DictionaryEntry[], offset: number): number | undefined {
  let end = openingText.length;
  if (offset < end) return undefined;
  for (const [index, entry] of entries.entries()) {
    end += recordText(entry).length + recordSeparator.length;
    if (offset < end) return index;
  }
  return undefined;
}

function describeLayoutDifference(text: string, expected: string, entries: readonly DictionaryEntry[]): string {
  let offset = 0;
  while (offset < text.length && text[offset] === expected[offset]) offset += 1;
  const lineStart = text.lastIndexOf("\n", offset - 1) + 1;
  const lineNumber = text.slice(0, lineStart).split("\n").length;
  const actualLine = text.slice(lineStart).split(/\r?\n/)[0] ?? "";
  const expectedLine = expected.slice(lineStart).split(lineEnd)[0] ?? "";
  if (offset >= expected.length) return `line ${lineNumber}: text after the closing bracket`;
  const index = recordAtOffset(entries, offset);
  const where = index === undefined ? `line ${lineNumber}` : `record at index ${index}, line ${lineNumber}`;
  if (text[offset] === "\n" && expected[offset] === "\r") return `${where}: line ends with LF only, expected CRLF`;
  if (text[offset] === "\r" && text[offset + 1] !== "\n") return `${where}: line ends with CR only, expected CRLF`;
  const indent = (line: string) => line.length - line.trimStart().length;
  if (indent(actualLine) !== indent(expectedLine)) {
    return `${where}: indented by ${indent(actualLine)} spaces, expected ${indent(expectedLine)} (two per level)`;
  }
  return `${where}: reads ${JSON.stringify(actualLine)}, expected ${JSON.stringify(expectedLine)}`;
}

/** Checks a dictionary file byte for byte against its format; names the first problem found. */
export function checkDictionaryFile(bytes: Uint8Array): DictionaryFileCheck {
  if (bytes[0] === 0xef && bytes[1] === 0xbb && bytes[2] === 0xbf) {
    return { ok: false, problem: "the file starts with a byte-order mark; it must be UTF-8 without one" };
  }
  let text: string;
  try {
    text = new TextDecoder("utf-8", { fatal: true }).decode(bytes);
  } catch {
    return { ok: false, problem: "the file is not valid UTF-8" };
  }
  let body: unknown;
  try {
    body = JSON.parse(text);
  } catch (error) {
    return { ok: false, problem: `the file is not valid JSON: ${(error as Error).message}` };
  }
  if (!Array.isArray(body)) return { ok: false, problem: `the top level is ${describeType(body)}, expected an array` };
  for (const [index, record] of body.entries()) {
    const problem = recordProblem(record, index);
    if (problem) return { ok: false, problem };
  }
  const entries = body as DictionaryEntry[];
  const expected = serialiseDictionary(entries);
  if (text !== expected && text !== expected.slice(0, -lineEnd.length)) {
    return { ok: false, problem: describeLayoutDifference(text, expected, entries) };
  }
  return { ok: true, entries };
}
