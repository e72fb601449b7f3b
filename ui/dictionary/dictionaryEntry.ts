/** One record of the dictionary file: an English headword and its West Pwo Karen rendering. */
export interface DictionaryEntry {
  readonly word: string;
  readonly verb: string;
  /** The West Pwo Karen text that learners type. */
  readonly meaning: string;
  readonly const: string;
  readonly source: string;
}

export const dictionaryEntryFields = ["word", "verb", "meaning", "const", "source"] as const;

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

/**
 * Reads a parsed dictionary body the way every screen does. An absent or null `meaning` counts as empty;
 * the other members are at most shown as a hint, so one that is not text reads as empty text. A body that
 * is not a list, a record that is not an object or a `meaning` of another type means the file is no
 * dictionary: the result is undefined and the screen keeps its fallback.
 */
export function readDictionaryEntries(body: unknown): DictionaryEntry[] | undefined {
  if (!Array.isArray(body)) return undefined;
  const entries: DictionaryEntry[] = [];
  for (const record of body) {
    if (!isRecord(record)) return undefined;
    const meaning = record.meaning ?? "";
    if (typeof meaning !== "string") return undefined;
    entries.push({
      word: textOrEmpty(record.word),
      verb: textOrEmpty(record.verb),
      meaning,
      const: textOrEmpty(record.const),
      source: textOrEmpty(record.source),
    });
  }
  return entries;
}

function textOrEmpty(value: unknown): string {
  return typeof value === "string" ? value : "";
}
