// The My Texts screen with a store near its bounds, and the check of a long text against the layout.
// Opening: from the click on the My Texts card of the Learn menu to the frame in which all 200 texts are
// listed, beside the same with 2 texts; the first opening of a page also reads, checks and cuts the store.
// Checking: from pasting a text of 100,000 characters into the form to the frame in which its check (marks,
// counts, exercises) is drawn, beside the same text drawn in a plain text area and the pure check itself.
import type { Page } from "playwright-core";
import { startApp } from "../e2e/harness.ts";
import { animationsSettled } from "./animationsSettled.ts";
import { checkLearnerText } from "../ui/dictionary/textCheck.ts";
import { median } from "./percentile.ts";

const runs = 7;
const sentence = "\u1000\u102D \u1015\u102F\u1010\u102D \u1019\u102F \u1000\u103A \u1010\u102D\u1015\u102F\u104A \u1019\u102F \u1015\u102F\u104B ";
const textOf = (length: number) => sentence.repeat(Math.ceil(length / sentence.length)).slice(0, length);

function storeOf(count: number, length: number): string {
  const texts = Array.from({ length: count }, (_, index) => ({
    id: `t${index}`,
    title: `Text ${index + 1}`,
    text: textOf(length),
    addedAt: 1_700_000_000_000 + index,
    changedAt: 1_700_000_000_000 + index,
  }));
  return JSON.stringify({ version: 1, texts, removed: [] });
}

const listedAll = (count: number) => `new Promise((resolve) => {
  const check = () => document.querySelectorAll("[data-testid=learner-text]").length === ${count}
    ? requestAnimationFrame(() => resolve(performance.now())) : requestAnimationFrame(check);
  check();
})`;

async function openFromMenu(page: Page, count: number): Promise<number> {
  await page.waitForSelector("a.menu-card-amber");
  await page.evaluate(animationsSettled);
  const clickedAt = await page.evaluate(() => {
    const at = performance.now();
    document.querySelector<HTMLAnchorElement>("a.menu-card-amber")!.click();
    return at;
  });
  const drawnAt = await page.evaluate<number>(listedAll(count));
  await page.click("a.back-button");
  return drawnAt - clickedAt;
}

/** Opens the screen `runs` times: the first in a fresh page, which reads the store, then again from the menu. */
async function openings(app: Awaited<ReturnType<typeof startApp>>, stored: string, count: number): Promise<{ first: number; later: number[] }> {
  const page = await app.newPage();
  await page.addInitScript((value) => localStorage.setItem("lumbrasa-texts", value), stored);
  await page.goto("/learn-typing/");
  const first = await openFromMenu(page, count);
  const later: number[] = [];
  for (let run = 1; run < runs; run += 1) later.push(await openFromMenu(page, count));
  await page.context().close();
  return { first, later };
}

// Strings, so the bundler's helpers for named functions do not reach the page.
const pasteAndTime = `(() => {
  const area = [...document.querySelectorAll("textarea")].at(-1);
  const setValue = Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, "value").set;
  const at = performance.now();
  setValue.call(area, window.benchText);
  area.dispatchEvent(new Event("input", { bubbles: true }));
  return new Promise((resolve) => {
    const check = () => document.querySelector("[data-testid=text-untypable]") !== null
      ? requestAnimationFrame(() => resolve(performance.now() - at)) : requestAnimationFrame(check);
    check();
  });
})()`;

// The floor: the same text put into a plain text area beside the form, which the page's script does not see.
const bareAreaTime = `(() => {
  const area = document.createElement("textarea");
  area.className = "mytexts-input mytexts-textarea";
  area.lang = "pwo";
  document.querySelector(".mytexts-editor").append(area);
  area.offsetHeight;
  const at = performance.now();
  area.value = window.benchText;
  return new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => {
    resolve(performance.now() - at);
    area.remove();
  })));
})()`;

async function pasteAndCheck(page: Page, text: string, into: "form" | "bare area"): Promise<number> {
  await page.getByRole("button", { name: "Add a text" }).click();
  await page.evaluate((value) => Object.assign(window, { benchText: value }), text);
  return page.evaluate<number>(into === "form" ? pasteAndTime : bareAreaTime);
}

const app = await startApp();
try {
  const full = storeOf(200, 4_000);
  const many = await openings(app, full, 200);
  const few = await openings(app, storeOf(2, 4_000), 2);
  console.log(
    `My Texts opened from the menu: 200 texts (${full.length} characters stored) first ${many.first.toFixed(1)} ms, ` +
      `then median of ${runs - 1} ${median(many.later).toFixed(1)} ms; 2 texts first ${few.first.toFixed(1)} ms, ` +
      `then ${median(few.later).toFixed(1)} ms (goal under 100 ms)`,
  );

  const long = textOf(100_000);
  const pureSamples = Array.from({ length: runs }, () => {
    const at = performance.now();
    checkLearnerText(long);
    return performance.now() - at;
  });
  const samples = { form: [] as number[], "bare area": [] as number[] };
  for (let run = 0; run < runs; run += 1) {
    for (const into of ["form", "bare area"] as const) {
      const page = await app.newPage();
      await page.goto("/my-texts/");
      samples[into].push(await pasteAndCheck(page, long, into));
      await page.context().close();
    }
  }
  console.log(
    `a 100,000-character text checked against the layout, median of ${runs}: pasted to drawn with its check ` +
      `${median(samples.form).toFixed(1)} ms (goal under 100 ms), the same text drawn in a plain text area ` +
      `${median(samples["bare area"]).toFixed(1)} ms, the check alone ${median(pureSamples).toFixed(1)} ms`,
  );
} finally {
  await app.close();
}
