/** How a download the page started ended, as the desktop host reports it to the page. */
export interface DownloadOutcome {
  readonly saved: boolean;
  /** The file's path as the learner's system shows it. */
  readonly where: string;
  readonly reason: string;
}

export const downloadEvent = "lumbrasa-download";

declare global {
  interface WindowEventMap {
    [downloadEvent]: CustomEvent<DownloadOutcome>;
  }
}

/** What the learner is told of an export of `what` ("progress", "texts"), as the host reported it. */
export function exportMessage(what: string, { saved, where, reason }: DownloadOutcome): { readonly text: string; readonly error: boolean } {
  return saved
    ? { text: `${what.charAt(0).toUpperCase()}${what.slice(1)} exported to ${where}.`, error: false }
    : { text: `The ${what} could not be exported${where === "" ? "" : ` to ${where}`} (${reason}).`, error: true };
}

/** Offers `text` as a JSON file to save; returns the URL of its data, which must stay alive until the file is read. */
export function offerJsonFile(text: string, fileName: string): string {
  const url = URL.createObjectURL(new Blob([text], { type: "application/json" }));
  const link = document.createElement("a");
  link.href = url;
  link.download = fileName;
  link.click();
  return url;
}
