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

export function exportMessage({ saved, where, reason }: DownloadOutcome): { readonly text: string; readonly error: boolean } {
  return saved
    ? { text: `Progress exported to ${where}.`, error: false }
    : { text: `The progress could not be exported${where === "" ? "" : ` to ${where}`} (${reason}).`, error: true };
}
