import { keptResults, type ProgressRecord } from "./progressRecord.ts";
import { parseProgress } from "./progressValidation.ts";
import { foldOldResults } from "./results.ts";

export const exportFileName = "lumbrasa-progress.json";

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
  foldOldResults(parsed.record, keptResults);
  return { kind: "imported", record: parsed.record };
}
