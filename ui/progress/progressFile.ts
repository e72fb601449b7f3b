import { keepWithinBounds } from "./progressBounds.ts";
import type { ProgressRecord } from "./progressRecord.ts";
import { parseProgress } from "./progressValidation.ts";

export const exportFileName = "lumbrasa-progress.json";

/** A full store is under 2 MB of JSON; a larger file is refused before it is read. */
export const largestProgressFileBytes = 5_000_000;

export function exportText(record: ProgressRecord): string {
  return JSON.stringify(record);
}

export type ImportOutcome =
  | { readonly kind: "imported"; readonly record: ProgressRecord }
  | { readonly kind: "refused"; readonly message: string };

/** Checks an imported file whole before anything is replaced; a file from elsewhere is held to the same bounds. */
export function importText(text: string): ImportOutcome {
  const parsed = parseProgress(text);
  if (parsed.kind === "future") {
    return {
      kind: "refused",
      message: `This file comes from a newer version of the tutor (version ${parsed.version}); nothing was changed.`,
    };
  }
  if (parsed.kind === "invalid") {
    return { kind: "refused", message: `This is not a Lumbrasa progress file (${parsed.reason}); nothing was changed.` };
  }
  keepWithinBounds(parsed.record);
  return { kind: "imported", record: parsed.record };
}

/** Reads a file the learner chose; its size is checked before a byte of it is read. */
export async function importFile(file: Blob): Promise<ImportOutcome> {
  if (file.size > largestProgressFileBytes) {
    return { kind: "refused", message: "This file is larger than 5 MB, too large for a progress file; nothing was changed." };
  }
  let text: string;
  try {
    text = await file.text();
  } catch {
    return { kind: "refused", message: "This file could not be read; nothing was changed." };
  }
  return importText(text);
}
