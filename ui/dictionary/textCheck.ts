import { splitGraphemes } from "../keyboard/graphemes.ts";
import { splitIntoExercises } from "./exerciseSplit.ts";
import { longestText, longestTitle } from "./learnerTextRecord.ts";
import { normaliseText, type NormalisedText } from "./textNormalisation.ts";
import { insertedCharacters, type InsertedCharacter } from "./typability.ts";

/** A character the insert key enters, with how often the text holds it. */
export interface InsertedCount {
  readonly character: string;
  readonly count: number;
}

export type TextCheck =
  | { readonly kind: "refused"; readonly reason: string }
  | {
      readonly kind: "accepted";
      readonly normalised: NormalisedText;
      /** Where the learner presses the insert key, in order. */
      readonly inserted: readonly InsertedCharacter[];
      /** The same characters, once each, in the order they first come. */
      readonly insertedCounts: readonly InsertedCount[];
      readonly exercises: readonly string[];
    };

const myanmarLetter = /(?=\p{L})\p{Script=Myanmar}/u;

export const noMyanmarReason = "It has no letters of the Myanmar script, so it is not a Karen text.";

export function tooLongReason(length: number): string {
  return `It has ${length.toLocaleString("en")} characters; a text may hold at most ${longestText.toLocaleString("en")} (some 80 pages). Split it and add the parts one by one.`;
}

function countsOf(inserted: readonly InsertedCharacter[]): InsertedCount[] {
  const counts = new Map<string, number>();
  for (const { character } of inserted) counts.set(character, (counts.get(character) ?? 0) + 1);
  return [...counts].map(([character, count]) => ({ character, count }));
}

/** A pasted or opened text normalised and checked against the layout, or why it cannot be a text to practise. */
export function checkLearnerText(raw: string): TextCheck {
  const normalised = normaliseText(raw);
  const { text } = normalised;
  if (text === "") return { kind: "refused", reason: "It is empty." };
  if (text.length > longestText) return { kind: "refused", reason: tooLongReason(text.length) };
  if (!myanmarLetter.test(text)) return { kind: "refused", reason: noMyanmarReason };
  // Line ends part exercises; nobody types them.
  const inserted = insertedCharacters(text).filter(({ character }) => character !== "\n");
  return { kind: "accepted", normalised, inserted, insertedCounts: countsOf(inserted), exercises: splitIntoExercises(text) };
}

/** A title on one line with plain single spaces and no invisible characters; may come out empty. */
export function normaliseTitle(raw: string): string {
  return normaliseText(raw).text.replace(/\n/g, " ");
}

/** Why a normalised title cannot be used, or undefined when it can. */
export function titleRefusal(title: string): string | undefined {
  if (title === "") return "A text needs a title.";
  if (title.length > longestTitle) return `A title may hold at most ${longestTitle} characters.`;
  return undefined;
}

/** `title`, or when a text already has it, the first of "title (2)", "title (3)", ... that none has. */
export function freeTitle(title: string, taken: ReadonlySet<string>): string {
  if (!taken.has(title)) return title;
  for (let copy = 2; ; copy += 1) {
    const suffix = ` (${copy})`;
    // Whole clusters come off the end, so the copy's title stays within the bound.
    const clusters = splitGraphemes(title);
    while (clusters.join("").length + suffix.length > longestTitle) clusters.pop();
    const candidate = `${clusters.join("").trimEnd()}${suffix}`;
    if (!taken.has(candidate)) return candidate;
  }
}
