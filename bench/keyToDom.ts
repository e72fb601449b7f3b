// Key press to committed DOM: each sample runs from the key-down event reaching the window to the next
// mutation of the watched element.
import type { Page } from "playwright-core";
import { shiftedKeyValues } from "../ui/keyboard/layout.ts";
import { reverseKeyMap } from "../ui/keyboard/mapping.ts";
import { percentile } from "./percentile.ts";

/** The key value to press for `character`, with Shift folded into the value as a US layout reports it. */
export function keyValueTyping(character: string): string {
  const position = reverseKeyMap.get(character);
  if (!position) throw new Error(`no key types ${character}`);
  return position.shift ? shiftedKeyValues[position.key] : position.key;
}

/** Starts sampling on the element `selector` finds; presses sent afterwards are measured. */
export async function watchKeyToDom(page: Page, selector: string): Promise<void> {
  await page.waitForSelector(selector);
  await page.evaluate((watched) => {
    const samples: number[] = [];
    let pressedAt = 0;
    window.addEventListener("keydown", () => (pressedAt = performance.now()), { capture: true });
    new MutationObserver(() => {
      if (pressedAt === 0) return;
      samples.push(performance.now() - pressedAt);
      pressedAt = 0;
    }).observe(document.querySelector(watched)!, { subtree: true, attributes: true, childList: true, characterData: true });
    Object.assign(window, { keyToDomSamples: samples });
  }, selector);
}

/** The samples taken since `watchKeyToDom`, in ms. */
export function keyToDomSamples(page: Page): Promise<number[]> {
  return page.evaluate(() => (window as unknown as { keyToDomSamples: number[] }).keyToDomSamples);
}

export interface KeyToDomFigures {
  readonly presses: number;
  /** "median … ms, 95th percentile … ms" */
  readonly summary: string;
}

/** Alternating presses of `keyValue` and Backspace on the element `selector` finds, `presses` in all. */
export async function keyAndBackspaceFigures(page: Page, selector: string, keyValue: string, presses: number): Promise<KeyToDomFigures> {
  await watchKeyToDom(page, selector);
  for (let press = 0; press < presses; press += 2) {
    await page.keyboard.press(keyValue);
    await page.keyboard.press("Backspace");
  }
  const samples = await keyToDomSamples(page);
  const sorted = [...samples].sort((a, b) => a - b);
  return {
    presses: samples.length,
    summary: `median ${percentile(sorted, 50).toFixed(3)} ms, 95th percentile ${percentile(sorted, 95).toFixed(3)} ms`,
  };
}
