// What the shell's browser tests look at on every screen.
import { expect } from "vitest";
import type { Page } from "playwright-core";

/** Collects page errors and console errors, such as a failed hydration. */
export function collectErrors(page: Page): string[] {
  const errors: string[] = [];
  page.on("pageerror", (error) => errors.push(error.message));
  page.on("console", (message) => {
    if (message.type() === "error") errors.push(message.text());
  });
  return errors;
}

/** Marks the window, so a later check can tell that navigation stayed in the same document. */
export async function markWindow(page: Page): Promise<void> {
  await page.evaluate(() => Object.assign(window, { shellTestMark: true }));
}

export async function windowStillMarked(page: Page): Promise<boolean> {
  return page.evaluate(() => "shellTestMark" in window);
}

export function pathOf(page: Page): string {
  return new URL(page.url()).pathname;
}

export async function expectTopBar(page: Page, heading: string, back: { text: string; to: string }) {
  await expect.poll(() => page.locator(".page-top-bar .page-top-title").textContent()).toBe(heading);
  const backButton = page.locator(".page-top-bar a.back-button");
  expect((await backButton.textContent())?.trim()).toBe(back.text);
  expect(await backButton.getAttribute("href")).toBe(back.to);
  expect(await backButton.locator("svg").evaluate((icon) => [icon.getAttribute("width"), icon.getAttribute("height")])).toEqual([
    "16",
    "16",
  ]);
}

