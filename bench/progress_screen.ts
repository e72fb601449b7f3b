// Opening the progress screen from the Learn menu: from the click on the Progress card to the frame in
// which the heat map, the missed keys and the chart are all in place. Two pages in one run, opened in
// turn: one with a full store (1,000 results and a year of daily totals) and one with a store of one
// result, so what the store's size costs stands apart from what the machine's load costs.
import type { Page } from "playwright-core";
import { startApp } from "../e2e/harness.ts";
import { animationsSettled } from "./animationsSettled.ts";
import { fullProgressStore } from "./fullProgressStore.ts";
import { median } from "./percentile.ts";

const opens = 7;
const fullStore = JSON.stringify(fullProgressStore(Date.now()));
const smallStore = JSON.stringify({
  version: 1,
  keys: { p: { presses: 2, errors: 1, times: Array(11).fill(0), instead: { q: 1 } } },
  exercises: {},
  results: [{ screen: "lesson", level: "beginner", length: 5, timeMs: 9000, netWpm: 6, grossWpm: 6.7, accuracy: 83, errors: 1, date: Date.now() }],
  daily: {},
  places: {},
});

// A string, so the bundler's helpers for named functions do not reach the page.
const drawnAt = `new Promise((resolve) => {
  const ready = () =>
    document.querySelector(".progress-chart canvas") !== null &&
    document.querySelector("[data-testid=progress-missed-keys] li") !== null &&
    document.querySelector("[data-testid=progress-heat-map] [data-key=p][title]") !== null;
  const check = () => (ready() ? requestAnimationFrame(() => resolve(performance.now())) : requestAnimationFrame(check));
  check();
})`;

async function pageWithStore(app: Awaited<ReturnType<typeof startApp>>, stored: string): Promise<Page> {
  const page = await app.newPage();
  await page.addInitScript((value) => {
    if (localStorage.getItem("lumbrasa-progress") === null) localStorage.setItem("lumbrasa-progress", value);
  }, stored);
  await page.goto("/progress/");
  await page.evaluate<number>(drawnAt);
  return page;
}

async function openFromMenu(page: Page): Promise<number> {
  await page.click("a.back-button");
  await page.waitForSelector("a.menu-card-violet");
  await page.evaluate(animationsSettled);
  const clickedAt = await page.evaluate(() => {
    const at = performance.now();
    document.querySelector<HTMLAnchorElement>("a.menu-card-violet")!.click();
    return at;
  });
  return (await page.evaluate<number>(drawnAt)) - clickedAt;
}

const app = await startApp();
try {
  const full = await pageWithStore(app, fullStore);
  const small = await pageWithStore(app, smallStore);
  const fullSamples: number[] = [];
  const smallSamples: number[] = [];
  for (let open = 0; open < opens; open += 1) {
    fullSamples.push(await openFromMenu(full));
    smallSamples.push(await openFromMenu(small));
  }
  console.log(
    `progress screen opened from the menu, median of ${opens}: full store (${fullStore.length} characters) ` +
      `${median(fullSamples).toFixed(1)} ms, store of one result ${median(smallSamples).toFixed(1)} ms ` +
      `(goal under 100 ms)`,
  );
} finally {
  await app.close();
}
