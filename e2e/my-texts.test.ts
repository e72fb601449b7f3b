import { readFile } from "node:fs/promises";
import type { Page } from "playwright-core";
import { afterAll, beforeAll, expect, test } from "vitest";
import { progressItemId } from "../ui/shell/progressPort.ts";
import { startApp, type App } from "./harness.ts";
import { collectErrors, expectTopBar } from "./shellPage.ts";

let app: App;
beforeAll(async () => {
  app = await startApp();
});
afterAll(() => app.close());

const sentence = "\u1000\u102D \u1015\u102F\u104B"; // ကိ ပု။ : every character on a key
const withAsat = "\u1000\u103A \u1010"; // က် တ : no key types the asat

const titles = (page: Page) => page.getByTestId("learner-text").locator("h3").allTextContents();
const status = (page: Page) => page.getByRole("status").allTextContents();

async function openMyTexts(page: Page) {
  await page.goto("/my-texts/");
  await expectTopBar(page, "My Texts", { text: "Back", to: "/learn-typing/" });
}

/** Adds a text through the screen's form, as a learner pastes one. */
async function addText(page: Page, title: string, text: string) {
  await page.getByRole("button", { name: "Add a text" }).click();
  await page.getByRole("textbox", { name: "Title", exact: true }).fill(title);
  await page.getByLabel(/Karen text/).fill(text);
  await page.getByRole("button", { name: "Save the text" }).click();
  await expect.poll(() => status(page)).toContainEqual(expect.stringMatching(/^Saved/));
}

test("a pasted text is tidied and checked against the layout before it is saved, and is kept", async () => {
  const page = await app.newPage();
  const errors = collectErrors(page);
  await openMyTexts(page);
  await expect.poll(() => page.locator(".mytexts-empty").textContent()).toMatch(/no texts yet/);

  await page.getByRole("button", { name: "Add a text" }).click();
  await page.getByRole("textbox", { name: "Title", exact: true }).fill("Song");
  await page.getByLabel(/Karen text/).fill(`  ${sentence}\u200B\r\n${withAsat}  `);

  await expect.poll(() => page.getByTestId("text-tidied").textContent()).toBe("Tidied: removed 1 invisible character and 4 extra spaces.");
  await expect.poll(() => page.getByTestId("text-untypable").textContent()).toBe(
    "1 character no key types: \u25CC\u103A \u00D7 1. Press \u2192 to insert each as you type.",
  );
  expect(await page.locator(".mytexts-preview mark").allTextContents()).toEqual(["\u103A"]);
  expect(await page.locator(".mytexts-exercises li").allTextContents()).toEqual([sentence, withAsat]);

  await page.getByRole("button", { name: "Save the text" }).click();
  await expect.poll(() => titles(page)).toEqual(["Song"]);
  expect(await page.getByTestId("learner-text").locator(".mytexts-facts").first().textContent()).toMatch(/^11 characters · 2 exercises · added /);
  expect(await page.getByTestId("learner-text-stats").textContent()).toBe("Not practised yet");

  await page.reload();
  await expect.poll(() => titles(page)).toEqual(["Song"]);
  expect(await page.getByRole("link", { name: "Practise Song" }).getAttribute("href")).toMatch(/^\/learn\/\?level=mytexts&text=[a-z0-9-]+$/);
  expect(errors).toEqual([]);
});

test.each([
  { name: "a text with no Myanmar letters", text: "Hello, world.", reason: /no letters of the Myanmar script/ },
  { name: "only spaces and invisible characters", text: " \u200B\n ", reason: undefined },
])("refuses $name, and nothing can be saved", async ({ text, reason }) => {
  const page = await app.newPage();
  await openMyTexts(page);
  await page.getByRole("button", { name: "Add a text" }).click();
  await page.getByRole("textbox", { name: "Title", exact: true }).fill("Note");
  await page.getByLabel(/Karen text/).fill(text);
  if (reason !== undefined) await expect.poll(() => page.getByRole("alert").textContent()).toMatch(reason);
  await expect.poll(() => page.getByRole("button", { name: "Save the text" }).isDisabled()).toBe(true);
});

test("renames, edits, and deletes a text only once asked, with undo until the screen is left", async () => {
  const page = await app.newPage();
  await openMyTexts(page);
  await addText(page, "First", sentence);
  await addText(page, "Second", withAsat);
  await expect.poll(() => titles(page)).toEqual(["Second", "First"]);

  await page.getByRole("button", { name: "Rename First" }).click();
  await page.getByLabel("New title").fill("Second");
  await page.getByRole("button", { name: "Save title" }).click();
  await expect.poll(() => page.getByRole("alert").textContent()).toBe("You already have a text called Second.");
  await page.getByLabel("New title").fill("  Renamed  ");
  await page.getByRole("button", { name: "Save title" }).click();
  await expect.poll(() => titles(page)).toEqual(["Second", "Renamed"]);

  await page.getByRole("button", { name: "Edit Renamed" }).click();
  await page.getByLabel(/Karen text/).fill(`${sentence}\n${sentence}\n${sentence}`);
  await page.getByRole("button", { name: "Save the changes" }).click();
  await expect.poll(() => page.getByTestId("learner-text").nth(1).locator(".mytexts-facts").first().textContent()).toMatch(/· 3 exercises ·/);

  await page.getByRole("button", { name: "Delete Second" }).click();
  await page.getByRole("button", { name: "Keep it" }).click();
  await page.getByRole("button", { name: "Delete Second" }).click();
  await page.getByRole("button", { name: "Yes, delete" }).click();
  await expect.poll(() => titles(page)).toEqual(["Renamed"]);
  await page.getByRole("button", { name: "Undo deleting Second" }).click();
  await expect.poll(() => titles(page)).toEqual(["Second", "Renamed"]);

  await page.getByRole("button", { name: "Delete Renamed" }).click();
  await page.getByRole("button", { name: "Yes, delete" }).click();
  await page.click("a.back-button");
  await page.goto("/my-texts/");
  await expect.poll(() => titles(page)).toEqual(["Second"]);
  expect(await page.getByRole("button", { name: /^Undo/ }).count()).toBe(0);
});

test("exports texts to a file that imports elsewhere, a taken title as a copy, and refuses a file that is not one", async () => {
  const page = await app.newPage();
  await openMyTexts(page);
  await addText(page, "Song", sentence);
  await addText(page, "Letter", withAsat);

  const [download] = await Promise.all([page.waitForEvent("download"), page.getByRole("button", { name: "Export all" }).click()]);
  const exported = await readFile((await download.path())!, "utf8");
  expect(download.suggestedFilename()).toBe("lumbrasa-texts.json");
  expect(JSON.parse(exported)).toEqual({
    format: "lumbrasa-texts",
    version: 1,
    texts: [
      { title: "Letter", text: withAsat },
      { title: "Song", text: sentence },
    ],
  });

  const other = await app.newPage();
  await openMyTexts(other);
  await addText(other, "Song", withAsat);
  const input = other.getByTestId("texts-import-file");
  await input.setInputFiles({ name: "progress.json", mimeType: "application/json", buffer: Buffer.from('{"version":1,"keys":{}}') });
  await expect.poll(() => status(other)).toContainEqual(expect.stringMatching(/not a Lumbrasa texts file .*Nothing was imported/));

  await input.setInputFiles({ name: "lumbrasa-texts.json", mimeType: "application/json", buffer: Buffer.from(exported) });
  await expect.poll(() => other.getByTestId("import-preview").locator("li").allTextContents()).toEqual([
    "Letter",
    "Song (2): a copy, as you already have a text called Song",
  ]);
  expect(await titles(other)).toEqual(["Song"]);
  await other.getByRole("button", { name: "Import", exact: true }).last().click();
  await expect.poll(() => titles(other)).toEqual(["Letter", "Song (2)", "Song"]);
});

test("opens a UTF-8 text file through the page's file input, and refuses one that is not UTF-8", async () => {
  const page = await app.newPage();
  await openMyTexts(page);
  await page.getByRole("button", { name: "Add a text" }).click();
  const input = page.getByTestId("text-file-input");

  await input.setInputFiles({ name: "latin1.txt", mimeType: "text/plain", buffer: Buffer.from([0x63, 0x61, 0x66, 0xe9]) });
  await expect.poll(() => page.getByRole("alert").textContent()).toMatch(/not UTF-8/);

  await input.setInputFiles({ name: "School reader.txt", mimeType: "text/plain", buffer: Buffer.from(`\uFEFF${sentence}\r\n`, "utf8") });
  await expect.poll(() => page.getByRole("textbox", { name: "Title", exact: true }).inputValue()).toBe("School reader");
  await expect.poll(() => page.locator(".mytexts-exercises li").allTextContents()).toEqual([sentence]);
  await page.getByRole("button", { name: "Save the text" }).click();
  await expect.poll(() => titles(page)).toEqual(["School reader"]);
});

test("shows a text's best results from the progress store", async () => {
  const page = await app.newPage();
  await openMyTexts(page);
  await addText(page, "Song", `${sentence}\n${withAsat}`);
  const record = {
    version: 1,
    keys: {},
    exercises: {
      [`lesson/mytexts/${progressItemId(sentence)}`]: { finished: 2, bestNetWpm: 31.6, bestAccuracy: 96, last: Date.UTC(2026, 11, 14) },
      [`normal/mytexts/${progressItemId(withAsat)}`]: { finished: 1, bestNetWpm: 20, bestAccuracy: 99, last: Date.UTC(2026, 11, 15) },
    },
    results: [],
    daily: {},
    places: {},
  };
  await page.evaluate((stored) => localStorage.setItem("lumbrasa-progress", stored), JSON.stringify(record));
  await page.reload();
  await expect.poll(() => page.getByTestId("learner-text-stats").textContent()).toBe(
    "Last practised 15 Dec 2026 · best 32 WPM · best accuracy 99% · 2 of 2 exercises done",
  );
});

test("a text added in one window of the program shows in another open one, and what each adds is kept", async () => {
  const first = await app.newPage();
  await openMyTexts(first);
  const second = await first.context().newPage();
  await second.goto("/my-texts/");
  await second.locator(".mytexts-empty").waitFor();

  await addText(first, "From the first", sentence);
  await expect.poll(() => titles(second)).toEqual(["From the first"]);
  await addText(second, "From the second", withAsat);
  await first.reload();
  await expect.poll(() => titles(first)).toEqual(["From the second", "From the first"]);
});
