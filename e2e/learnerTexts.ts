// The learner's own texts as a page finds them stored, for screens tested without the My Texts screen.
import type { Page } from "playwright-core";

export interface StoredText {
  readonly id: string;
  readonly title: string;
  readonly text: string;
  /** Newer texts come first in every list. */
  readonly addedAt: number;
}

/** Every page of this browser page's origin starts with `texts` stored, until the page changes them. */
export async function storeLearnerTexts(page: Page, texts: readonly StoredText[]): Promise<void> {
  const record = JSON.stringify({
    version: 1,
    // Stored newest first, as the store writes them.
    texts: [...texts].sort((x, y) => y.addedAt - x.addedAt).map((text) => ({ ...text, changedAt: text.addedAt })),
    removed: [],
  });
  await page.addInitScript((stored) => {
    if (sessionStorage.getItem("learner-texts-stored") === null) {
      localStorage.setItem("lumbrasa-texts", stored);
      sessionStorage.setItem("learner-texts-stored", "yes");
    }
  }, record);
}
