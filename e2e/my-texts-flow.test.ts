// A learner's own text from the moment it is pasted to practising it again after it went away and came back
// in a shared file: My Texts, the lesson screen and the progress screen together.
import { readFile } from "node:fs/promises";
import type { Page } from "playwright-core";
import { afterAll, beforeAll, expect, test } from "vitest";
import { startApp, type App } from "./harness.ts";
import { answerDictionary, pressLayoutKeys } from "./typing.ts";

let app: App;
beforeAll(async () => {
  app = await startApp();
});
afterAll(() => app.close());

// One sentence; no key types U+1062, so the Right Arrow enters it once.
const greeting = "\u1000\u1062\u1001 \u1014\u1015\u104B";

const titles = (page: Page) => page.getByTestId("learner-text").locator("h3").allTextContents();
const exerciseText = (page: Page) => page.getByTestId("exercise-text").textContent();
const insertHint = (page: Page) => () => page.getByTestId("typing-message").textContent();

/** Follows the text's practise link and types its one exercise with the layout's keys. */
async function practise(page: Page): Promise<void> {
  await page.getByRole("link", { name: "Practise Greeting" }).click();
  await expect.poll(() => exerciseText(page)).toBe(greeting);
  expect(await page.locator("#learn-level-select").inputValue()).toBe("mytexts");
  await pressLayoutKeys(page, greeting, insertHint(page));
  await expect.poll(() => page.locator(".lesson-progress-badge").textContent()).toBe("100%");
  await expect.poll(() => page.locator("#learn-exercise-select option").allTextContents()).toEqual(["Greeting \u2713"]);
}

test("a pasted text is flagged, saved, practised, shown in progress, exported, deleted, imported and practised again", async () => {
  const page = await app.newPage();
  await answerDictionary(page, { status: 404, text: "missing" });
  await page.goto("/my-texts/");
  await page.getByRole("button", { name: "Add a text" }).click();
  await page.getByLabel("Title").fill("Greeting");
  await page.getByLabel(/Karen text/).fill(greeting);
  await expect.poll(() => page.locator(".mytexts-preview mark").allTextContents()).toEqual(["\u1062"]);
  await expect.poll(() => page.getByTestId("text-untypable").textContent()).toBe("1 character no key types: \u25CC\u1062 \u00D7 1. Press \u2192 to insert each as you type.");
  await page.getByRole("button", { name: "Save the text" }).click();
  await expect.poll(() => titles(page)).toEqual(["Greeting"]);

  await practise(page);

  await page.goto("/progress/");
  const cells = page.getByTestId("progress-learner-texts").locator("tbody tr").locator("th, td");
  await expect.poll(() => cells.allTextContents()).toEqual(["Greeting", "1 of 1", expect.stringMatching(/^\d+(\.\d)?$/), "100%"]);

  await page.goto("/my-texts/");
  const [download] = await Promise.all([page.waitForEvent("download"), page.getByRole("button", { name: "Export all" }).click()]);
  const shared = await readFile((await download.path())!);
  await page.getByRole("button", { name: "Delete Greeting" }).click();
  await page.getByRole("button", { name: "Yes, delete" }).click();
  await expect.poll(() => titles(page)).toEqual([]);

  await page.getByTestId("texts-import-file").setInputFiles({ name: "lumbrasa-texts.json", mimeType: "application/json", buffer: shared });
  await expect.poll(() => page.getByTestId("import-preview").locator("li").allTextContents()).toEqual(["Greeting"]);
  await page.getByRole("button", { name: "Import", exact: true }).last().click();
  await expect.poll(() => titles(page)).toEqual(["Greeting"]);

  await practise(page);
});
