/** Raised whenever the stored shape changes; a newer stored version is set aside, never misread. */
export const learnerTextsVersion = 1;

/** The longest text, in characters (UTF-16 code units): a book of some 80 pages. */
export const longestText = 200_000;
/** All texts together, in characters: room is left in the profile's storage for the learner's progress. */
export const longestTexts = 1_000_000;
export const mostTexts = 500;
export const longestTitle = 100;
/** Deletions remembered, so a copy of the program that still holds a deleted text does not bring it back. */
export const keptRemovals = 1000;
/** Dates run from 1970 to the end of the year 9999. */
export const latestDate = Date.UTC(9999, 11, 30);

/** A text as it is stored: `changedAt` decides between two copies of the program that changed it. */
export interface SavedText {
  readonly id: string;
  readonly title: string;
  readonly text: string;
  readonly addedAt: number;
  readonly changedAt: number;
}

export interface Removal {
  readonly id: string;
  readonly at: number;
}

export interface LearnerTextRecord {
  readonly version: typeof learnerTextsVersion;
  readonly texts: readonly SavedText[];
  readonly removed: readonly Removal[];
}

export const emptyLearnerTexts: LearnerTextRecord = { version: learnerTextsVersion, texts: [], removed: [] };

/** Characters of all texts together, the measure `longestTexts` bounds. */
export function totalLength(texts: readonly { readonly text: string }[]): number {
  return texts.reduce((sum, saved) => sum + saved.text.length, 0);
}
