import { Invalid, object, parseVersioned, problemOf, type Fields, type ParsedVersioned } from "../shell/checkedJson.ts";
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

export type ParsedLearnerTexts = ParsedVersioned<LearnerTextRecord>;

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

/** Why a record about to be saved could not be read back, or undefined when it can. */
export function unreadableBecause(record: LearnerTextRecord): string | undefined {
  return problemOf(() => readRecord(object(record, "the record")));
}

/** Reads the stored texts, checking every field before any screen sees them. */
export function parseLearnerTexts(json: string): ParsedLearnerTexts {
  return parseVersioned(json, learnerTextsVersion, "the record", readRecord);
}
