import { longestTexts, mostTexts, totalLength } from "./learnerTextRecord.ts";
import type { NewText } from "./learnerTextStore.ts";
import { Invalid, object } from "../shell/checkedJson.ts";
import { boundedText, list } from "./learnerTextValidation.ts";
import { checkLearnerText, normaliseTitle, titleRefusal } from "./textCheck.ts";

/** Names the kind of file, so a progress file or any other JSON is not taken for texts. */
export const textsFileFormat = "lumbrasa-texts";
/** Raised whenever the file's shape changes; a newer file is refused, never misread. */
export const textsFileVersion = 1;

/** The whole store is under 1,000,000 characters, some 3 MB as UTF-8; a larger file is refused unread. */
export const largestTextsFileBytes = 5_000_000;

export function textsFileName(count: number): string {
  return count === 1 ? "lumbrasa-text.json" : "lumbrasa-texts.json";
}

/** The share file of `texts`, in their order: titles and texts only, so a file holds nothing of the learner's own. */
export function exportTexts(texts: readonly NewText[]): string {
  return JSON.stringify({
    format: textsFileFormat,
    version: textsFileVersion,
    texts: texts.map(({ title, text }) => ({ title, text })),
  });
}

export type TextsImport =
  | { readonly kind: "accepted"; readonly texts: readonly NewText[] }
  | { readonly kind: "refused"; readonly message: string };

const notChanged = "Nothing was imported.";

/** A text of the file that a learner could not have saved: the file is refused with the text's own reason. */
class RefusedText extends Error {}

function readText(value: unknown, index: number): NewText {
  const what = `text ${index + 1}`;
  const fields = object(value, what);
  const title = normaliseTitle(boundedText(fields.title, `the title of ${what}`, 10_000));
  const badTitle = titleRefusal(title);
  if (badTitle !== undefined) throw new RefusedText(`Text ${index + 1} of this file cannot be imported. ${badTitle}`);
  if (typeof fields.text !== "string") throw new Invalid(`${what} is not a text`);
  const checked = checkLearnerText(fields.text);
  if (checked.kind === "refused") throw new RefusedText(`Text ${index + 1} of this file, "${title}", cannot be imported. ${checked.reason}`);
  return { title, text: checked.normalised.text };
}

/**
 * Reads a share file whole before anything is added: every text is checked as a pasted one is, fields
 * the tutor does not know are left behind, and one bad text refuses the file.
 */
export function importTexts(json: string): TextsImport {
  let value: unknown;
  try {
    value = JSON.parse(json);
  } catch {
    return { kind: "refused", message: `This is not a Lumbrasa texts file (it is not JSON). ${notChanged}` };
  }
  try {
    const fields = object(value, "the file");
    if (fields.format !== textsFileFormat) throw new Invalid("it does not say it holds texts");
    if (typeof fields.version !== "number") throw new Invalid("it has no version");
    if (fields.version > textsFileVersion) {
      return { kind: "refused", message: `This file comes from a newer version of the tutor (version ${fields.version}). ${notChanged}` };
    }
    if (fields.version !== textsFileVersion) throw new Invalid(`version ${fields.version} is unknown`);
    const texts = list(fields.texts, "texts", mostTexts).map(readText);
    if (texts.length === 0) throw new Invalid("it holds no texts");
    if (totalLength(texts) > longestTexts) throw new Invalid(`its texts are longer than ${longestTexts.toLocaleString("en")} characters together`);
    return { kind: "accepted", texts };
  } catch (error) {
    if (error instanceof RefusedText) return { kind: "refused", message: `${error.message} ${notChanged}` };
    if (error instanceof Invalid) return { kind: "refused", message: `This is not a Lumbrasa texts file (${error.message}). ${notChanged}` };
    throw error;
  }
}

/** Reads a file the learner chose; its size is checked before a byte of it is read. */
export async function importTextsFile(file: Blob): Promise<TextsImport> {
  if (file.size > largestTextsFileBytes) {
    return { kind: "refused", message: `This file is larger than 5 MB, too large for a texts file. ${notChanged}` };
  }
  let text: string;
  try {
    text = await file.text();
  } catch {
    return { kind: "refused", message: `This file could not be read. ${notChanged}` };
  }
  return importTexts(text);
}
