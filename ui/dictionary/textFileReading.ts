import { longestText } from "./learnerTextRecord.ts";

/** A Myanmar character is three bytes of UTF-8: a file larger than this holds more than a text may. */
export const largestTextFileBytes = 4 * longestText;

export type ReadTextFile = { readonly kind: "read"; readonly text: string } | { readonly kind: "refused"; readonly message: string };

/** The text of a file the learner opened, which must be UTF-8; its size is checked before a byte is read. */
export async function readTextFile(file: Blob): Promise<ReadTextFile> {
  if (file.size > largestTextFileBytes) {
    return { kind: "refused", message: `This file is larger than ${largestTextFileBytes / 1_000_000} MB, more than a text may hold; nothing was opened.` };
  }
  try {
    return { kind: "read", text: new TextDecoder("utf-8", { fatal: true }).decode(await file.arrayBuffer()) };
  } catch (error) {
    if (error instanceof TypeError) return { kind: "refused", message: "This file is not UTF-8 text; save it as UTF-8 and open it again." };
    return { kind: "refused", message: "This file could not be read; nothing was opened." };
  }
}
