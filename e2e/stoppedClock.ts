// Timed games under a stopped page clock: their timers and frames run only when a test lets time pass.
import type { Page } from "playwright-core";
import type { App } from "./harness.ts";

/** When to stop: at a set time, or this many ms after the page's now, later than now however slowly it loaded. */
export type ClockStop = { readonly at: Date } | { readonly ahead: number };

/**
 * Stops the page's clock once the page has painted under it. Screens hold some work back until their first
 * paint (the dictionary is parsed only then), and a clock stopped before that paint would hold it forever.
 */
export async function stopClockOncePainted(page: Page, stop: ClockStop): Promise<void> {
  // Queued behind the frame and task a screen opened with, so those have run when this resolves.
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve))));
  await page.clock.pauseAt("at" in stop ? stop.at : (await page.evaluate(() => Date.now())) + stop.ahead);
}

export async function openWithStoppedClock(app: App, path: string): Promise<Page> {
  const page = await app.newPage();
  await page.clock.install({ time: 0 });
  await page.goto(path);
  // Late enough for a round's first frame to throw.
  await stopClockOncePainted(page, { ahead: 2_000 });
  return page;
}
