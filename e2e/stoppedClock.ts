// Timed games under a stopped page clock: their timers and frames run only when a test lets time pass.
import type { Page } from "playwright-core";
import type { App } from "./harness.ts";

export async function openWithStoppedClock(app: App, path: string): Promise<Page> {
  const page = await app.newPage();
  await page.clock.install({ time: 0 });
  await page.goto(path);
  // Later than now however slowly the page loaded, and late enough for a round's first frame to throw.
  await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 2_000);
  return page;
}
