import {
  keptRemovals,
  latestDate,
  learnerTextsVersion,
  longestText,
  longestTexts,
  longestTitle,
  mostTexts,
  totalLength,
  type LearnerTextRecord,
  type Removal,
  type SavedText,
} from "./learnerTextRecord.ts";

export type ParsedLearnerTexts =
  | { readonly kind: "ok"; readonly record: LearnerTextRecord }
  | { readonly kind: "future"; readonly version: number }
  | { readonly kind: "invalid"; readonly reason: string };

export class Invalid extends Error {}

type Fields = Record<string, unknown>;

export function object(value: unknown, what: string): Fields {
  if (typeof value !== "object" || value === null || Array.isArray(value)) throw new Invalid(`${what} is not an object`);
  return value as Fields;
}

export function list(value: unknown, what: string, most: number): unknown[] {
  if (!Array.isArray(value)) throw new Invalid(`${what} are not a list`);
  if (value.length > most) throw new Invalid(`there are more than ${most} ${what}`);
  return value;
}

export function boundedText(value: unknown, what: string, longest: number): string {
  if (typeof value !== "string" || value.length === 0) throw new Invalid(`${what} is not a text`);
  if (value.length > longest) throw new Invalid(`${what} is longer than ${longest.toLocaleString("en")} characters`);
  return value;
}

function date(value: unknown, what: string): number {
  if (typeof value !== "number" || !(value >= 0 && value <= latestDate)) throw new Invalid(`${what} is not a date`);
  return value;
}

/** Ids are made by the program: short, lower-case letters, digits and hyphens. */
export function isTextId(value: unknown): value is string {
  return typeof value === "string" && /^[a-z0-9-]{1,40}$/.test(value);
}

function id(value: unknown, what: string): string {
  if (!isTextId(value)) throw new Invalid(`${what} has no id`);
  return value;
}

function readSaved(value: unknown, index: number): SavedText {
  const what = `text ${index + 1}`;
  const fields = object(value, what);
  return {
    id: id(fields.id, what),
    title: boundedText(fields.title, `the title of ${what}`, longestTitle),
    text: boundedText(fields.text, what, longestText),
    addedAt: date(fields.addedAt, `the date ${what} was added`),
    changedAt: date(fields.changedAt, `the date ${what} was changed`),
  };
}

function readRemoval(value: unknown, index: number): Removal {
  const fields = object(value, `deletion ${index + 1}`);
  return { id: id(fields.id, `deletion ${index + 1}`), at: date(fields.at, `the date of deletion ${index + 1}`) };
}

/** A new record made of the checked fields only; anything else in `value` is left behind. */
function readRecord(fields: Fields): LearnerTextRecord {
  const texts = list(fields.texts, "texts", mostTexts).map(readSaved);
  if (new Set(texts.map((saved) => saved.id)).size !== texts.length) throw new Invalid("two texts have the same id");
  if (totalLength(texts) > longestTexts) throw new Invalid(`the texts are longer than ${longestTexts} characters together`);
  const removed = list(fields.removed, "deletions", keptRemovals).map(readRemoval);
  return { version: learnerTextsVersion, texts, removed };
}

export function problemOf(read: () => unknown): string | undefined {
  try {
    read();
    return undefined;
  } catch (error) {
    if (error instanceof Invalid) return error.message;
    throw error;
  }
}

/** Why a record about to be saved could not be read back, or undefined when it can. */
export function unreadableBecause(record: LearnerTextRecord): string | undefined {
  return problemOf(() => readRecord(object(record, "the record")));
}

/** Reads the stored texts, checking every field before any screen sees them. */
export function parseLearnerTexts(json: string): ParsedLearnerTexts {
  let value: unknown;
  try {
    value = JSON.parse(json);
  } catch {
    return { kind: "invalid", reason: "it is not JSON" };
  }
  try {
    const fields = object(value, "the record");
    if (typeof fields.version !== "number") throw new Invalid("it has no version");
    if (fields.version > learnerTextsVersion) return { kind: "future", version: fields.version };
    if (fields.version !== learnerTextsVersion) throw new Invalid(`version ${fields.version} is unknown`);
    return { kind: "ok", record: readRecord(fields) };
  } catch (error) {
    if (error instanceof Invalid) return { kind: "invalid", reason: error.message };
    throw error;
  }
}
