// The lesson and practice screens with dictionaries far beyond the shipped one: a meaning of a million
// characters (key press to committed DOM, median of 40 presses on each screen), and a file of 500,000
// records (from navigation to a usable exercise selector on the lesson screen).
import type { Page } from "playwright-core";
import { startApp } from "../e2e/harness.ts";
import { keyToDomSamples, watchKeyToDom } from "./keyToDom.ts";
import { percentile } from "./percentile.ts";

const ka = "\u1000"; // typed with "u"
const hugeMeaning = ka.repeat(1_000_000);
const record = (meaning: string, index: number) => ({ word: `w${index}`, verb: "n", meaning, const: "", source: "bench" });

async function keyToDom(page: Page, watched: string): Promise<number[]> {
  await watchKeyToDom(page, watched);
  for (let press = 0; press < 40; press += 1) await page.keyboard.press("u");
  return keyToDomSamples(page);
}

function report(name: string, samples: number[]): void {
  const sorted = [...samples].sort((a, b) => a - b);
  console.log(`${name}: ${samples.length} presses, median ${percentile(sorted, 50).toFixed(1)} ms, 95th ${percentile(sorted, 95).toFixed(1)} ms`);
}

const app = await startApp();
try {
  const huge = JSON.stringify([record(hugeMeaning, 0)]);
  const lesson = await app.newPage();
  await lesson.route("**/englishtopwo.json", (route) => route.fulfill({ status: 200, contentType: "application/json", body: huge }));
  await lesson.goto("/learn/");
  await lesson.waitForFunction(() => document.querySelectorAll("#learn-level-select").length === 1);
  await lesson.waitForFunction(() => document.querySelectorAll("#learn-exercise-select option").length === 5);
  await lesson.selectOption("#learn-level-select", "expert");
  await lesson.waitForFunction(() => (document.querySelector("[data-testid=exercise-text]")?.textContent ?? "").startsWith("\u1000\u1000"));
  report("lesson, one meaning of 1,000,000 characters", await keyToDom(lesson, "[data-testid=exercise-text]"));

  const practice = await app.newPage();
  await practice.route("**/englishtopwo.json", (route) => route.fulfill({ status: 200, contentType: "application/json", body: huge }));
  await practice.goto("/dictionary/learn/");
  report("practice, one meaning of 1,000,000 characters", await keyToDom(practice, "[data-testid=practice-target]"));

  // Distinct meanings of 7 to 12 code points, so the intermediate level is as large as the file allows.
  const many = JSON.stringify(Array.from({ length: 500_000 }, (_, index) => record(`${ka.repeat(7)}${index}`, index)));
  const selector = await app.newPage();
  await selector.route("**/englishtopwo.json", (route) => route.fulfill({ status: 200, contentType: "application/json", body: many }));
  const started = Date.now();
  await selector.goto("/learn/");
  // The chosen level survives the dictionary's arrival, and only the dictionary gives it more than a handful.
  await selector.selectOption("#learn-level-select", "intermediate");
  await selector.waitForFunction(() => document.querySelectorAll("#learn-exercise-select option").length > 6, undefined, { timeout: 300_000 });
  const options = await selector.locator("#learn-exercise-select option").count();
  console.log(`lesson, 500,000 records: exercise selector usable after ${Date.now() - started} ms, ${options} options listed`);
} finally {
  await app.close();
}
