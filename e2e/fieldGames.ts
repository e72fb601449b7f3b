// What the bird and underwater browser tests read from their pages.
import type { Page } from "playwright-core";

/** The figure of one chip of the status strip in the top bar, e.g. "Score" (not of the narrow windows' figures). */
export function statusChip(page: Page, label: string): Promise<string | null> {
  return page.getByTestId("game-status").locator(`[data-chip="${label}"] dd`).textContent();
}

/** The keys of the game keyboard in a state: "marked", "hit" or "miss". */
export function stripKeysIn(page: Page, state: string): Promise<string[]> {
  return page.$$eval(`.field-keyboard [data-state="${state}"]`, (keys) => keys.map((key) => key.getAttribute("data-key") ?? ""));
}

/** The result card's figures by label. */
export async function resultFigures(page: Page): Promise<Record<string, string>> {
  const pairs = await page.$$eval(".game-result-figure", (figures) =>
    figures.map((figure) => [figure.querySelector("dt")?.textContent ?? "", figure.querySelector("dd")?.textContent ?? ""]),
  );
  return Object.fromEntries(pairs);
}
