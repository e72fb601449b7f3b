import { readFile } from "node:fs/promises";
import type { Page } from "playwright-core";
import { afterAll, beforeAll, expect, test } from "vitest";
import { layoutRows } from "../ui/keyboard/layoutRows.testdata.ts";
import { startApp, type App } from "./harness.ts";
import { expectTopBar } from "./shellPage.ts";
import { answerDictionary, pressTextKeys } from "./typing.ts";
import { stopClockOncePainted } from "./stoppedClock.ts";

let app: App;
beforeAll(async () => {
  app = await startApp();
});
afterAll(() => app.close());

const exerciseText = (page: Page) => page.getByTestId("exercise-text").textContent();
const missedList = (page: Page) => page.getByTestId("progress-missed-keys").textContent();
const heatTitle = (page: Page, key: string) =>
  page.getByTestId("progress-heat-map").locator(`[data-key="${key}"]`).getAttribute("title");

/** The physical key (unshifted key value) that types a single code point, on either layer. */
function keyOf(character: string): string {
  const row = layoutRows.find(({ lower, upper }) => lower === character || upper === character);
  if (row === undefined) throw new Error(`no key types ${character}`);
  return row.key;
}

/** Types the first drill with one wrong key before each of its first two characters other than spaces. */
async function typeDrillWithTwoWrongKeys(page: Page): Promise<{ first: string; second: string; wrong: string }> {
  await answerDictionary(page, { body: [] });
  await page.goto("/learn/");
  // An empty dictionary leaves beginner with the four row drills and the mixed drill.
  await expect.poll(() => page.locator("#learn-exercise-select option").count()).toBe(5);
  const text = (await exerciseText(page))!;
  const secondAt = text.slice(1).search(/\S/) + 1;
  const [first, second] = [text[0]!, text[secondAt]!];
  const wrongRow = layoutRows.find(({ lower }) => lower.length === 1 && lower !== first && lower !== second)!;
  await page.keyboard.press(wrongRow.key);
  await pressTextKeys(page, text.slice(0, secondAt));
  await page.keyboard.press(wrongRow.key);
  await pressTextKeys(page, text.slice(secondAt));
  await expect.poll(() => page.locator("#learn-exercise-select option").first().textContent()).toBe("Exercise 1 \u2713");
  return { first, second, wrong: wrongRow.lower };
}

test("two wrong keys in a lesson show on the heat map and in the missed keys, and survive export, reset and import", async () => {
  const page = await app.newPage();
  const { first, second, wrong } = await typeDrillWithTwoWrongKeys(page);

  await page.click("a.back-button");
  await page.click("a.menu-card-violet");
  await expectTopBar(page, "Progress", { text: "Back", to: "/learn-typing/" });

  await expect.poll(() => heatTitle(page, keyOf(first))).toContain(`${first}: 1 wrong of 2`);
  await expect.poll(() => heatTitle(page, keyOf(second))).toContain(`${second}: 1 wrong of 2`);
  await expect.poll(() => missedList(page)).toContain(`you pressed ${wrong} instead of ${first} once`);
  await expect.poll(() => missedList(page)).toContain(`you pressed ${wrong} instead of ${second} once`);

  const [download] = await Promise.all([page.waitForEvent("download"), page.getByRole("button", { name: "Export" }).click()]);
  const exported = await download.path();
  expect(JSON.parse(await readFile(exported, "utf8"))).toMatchObject({ version: 1, results: [{ screen: "lesson", errors: 2 }] });

  await page.getByRole("button", { name: "Reset" }).click();
  await page.getByRole("button", { name: "Yes, reset" }).click();
  await expect.poll(() => page.locator(".progress-empty").first().textContent()).toBe("No missed keys yet.");

  const importFile = page.getByTestId("progress-import-file");
  await importFile.setInputFiles({ name: "notes.json", mimeType: "application/json", buffer: Buffer.from('{"version":1}') });
  await expect.poll(() => page.locator(".progress-message").textContent()).toMatch(/^This is not a Lumbrasa progress file/);

  await importFile.setInputFiles(exported);
  await expect.poll(() => page.locator(".progress-message").textContent()).toBe("Progress imported.");
  await expect.poll(() => missedList(page)).toContain(`you pressed ${wrong} instead of ${first} once`);
  await expect.poll(() => heatTitle(page, keyOf(second))).toContain(`${second}: 1 wrong of 2`);
});

test("the lesson screen reopens at the level and exercise last chosen", async () => {
  const page = await app.newPage();
  await answerDictionary(page, { body: [] });
  await page.goto("/learn/");
  await expect.poll(() => page.locator("#learn-exercise-select option").count()).toBe(5);
  await page.selectOption("#learn-exercise-select", "3");

  await page.click("a.back-button");
  await page.click("a.menu-card-blue");

  await expect.poll(() => page.locator("#learn-exercise-select").inputValue()).toBe("3");
  await expect.poll(() => page.locator("#learn-level-select").inputValue()).toBe("beginner");
});

test("a round of the normal game counts in the totals, and its wrong key shows on the heat map and in the missed keys", async () => {
  const page = await app.newPage();
  // Two texts that both start with KA, so the first key asked for is known whichever comes.
  const ka = "\u1000";
  const texts = [`${ka}\u1001\u1010`, `${ka}\u1014\u1015`];
  await answerDictionary(page, {
    body: texts.map((meaning, index) => ({ word: `word ${index}`, verb: "n", meaning, const: "", source: "test" })),
  });
  const clockStart = new Date("2026-01-01T00:00:00Z");
  await page.clock.install({ time: clockStart });
  await page.goto("/game/normal/");
  await stopClockOncePainted(page, { at: new Date(clockStart.getTime() + 600_000) });

  await page.locator(".normal-game-action").click();
  await expect.poll(() => page.getByTestId("normal-target").textContent()).toMatch(new RegExp(`^${ka}`));
  const wrongRow = layoutRows.find(({ lower }) => lower.length === 1 && !texts.some((text) => text.includes(lower)))!;
  await page.keyboard.press(wrongRow.key);
  await expect.poll(() => page.locator("#input-box").getAttribute("aria-invalid")).toBe("true");
  await pressTextKeys(page, ka);
  await expect.poll(() => page.locator("#input-box").inputValue()).toBe(ka);

  await page.clock.runFor(60_000);
  await expect.poll(() => page.locator(".normal-game-action").textContent()).toBe("Play Again");

  // A page starts its script a frame after it is first drawn; that frame needs a running clock.
  await page.clock.resume();
  await page.goto("/progress/");
  const totalsRow = page.locator(".progress-table tbody tr", { hasText: "Normal game" });
  await expect.poll(() => totalsRow.locator("td").first().textContent()).toBe("1");
  await expect.poll(() => page.locator(".progress-stat", { hasText: "Keys" }).locator(".stat-value").textContent()).toBe("2");
  await expect.poll(() => page.locator(".progress-stat", { hasText: "Time typed" }).locator(".stat-value").textContent()).toBe("1 min");
  await expect.poll(() => heatTitle(page, keyOf(ka))).toContain(`${ka}: 1 wrong of 2`);
  await expect.poll(() => missedList(page)).toContain(`you pressed ${wrongRow.lower} instead of ${ka} once`);
});

/** A progress file holding one lesson result and one key missed once, as the tutor writes it. */
const oneResultRecord = {
  version: 1,
  keys: { u: { presses: 2, errors: 1, times: Array(11).fill(0), instead: { i: 1 } } },
  exercises: {},
  results: [{ screen: "lesson", level: "beginner", length: 5, timeMs: 9000, netWpm: 6, grossWpm: 6.7, accuracy: 83, errors: 1, date: Date.UTC(2026, 0, 5) }],
  daily: {},
  places: {},
};
const asFile = (text: string) => ({ name: "progress.json", mimeType: "application/json", buffer: Buffer.from(text) });
const progressMessage = (page: Page) => page.locator(".progress-actions + .progress-message").textContent();

test("an import is reported as done only when it was saved, and what it saved is there after a restart", async () => {
  const page = await app.newPage();
  await page.goto("/progress/");
  const importFile = page.getByTestId("progress-import-file");

  await importFile.setInputFiles(asFile(JSON.stringify(oneResultRecord).padEnd(5_000_001)));
  await expect.poll(() => progressMessage(page)).toBe("This file is larger than 5 MB, too large for a progress file; nothing was changed.");

  // A field the store does not know, nested deeper than a record can be written out, is left behind.
  const deep = JSON.stringify({ ...oneResultRecord, note: 0 }).replace('"note":0', `"note":${"[".repeat(100_000)}${"]".repeat(100_000)}`);
  await importFile.setInputFiles(asFile(deep));
  await expect.poll(() => progressMessage(page)).toBe("Progress imported.");
  await page.reload();
  const output = (keyValue: string) => layoutRows.find(({ key }) => key === keyValue)!.lower;
  await expect.poll(() => missedList(page)).toContain(`you pressed ${output("i")} instead of ${output("u")} once`);
});

/** Fills the origin's local storage until it takes not one more character. */
function fillStorage(page: Page): Promise<void> {
  return page.evaluate(() => {
    for (let size = 1 << 22, index = 0; size >= 1; ) {
      try {
        localStorage.setItem(`filler-${index}`, "x".repeat(size));
        index += 1;
      } catch {
        size = Math.floor(size / 2);
      }
    }
  });
}

test("an import that the full storage cannot take says so and changes nothing", async () => {
  const page = await app.newPage();
  await page.goto("/progress/");
  await fillStorage(page);

  await page.getByTestId("progress-import-file").setInputFiles(asFile(JSON.stringify(oneResultRecord)));
  await expect.poll(() => progressMessage(page)).toBe("The progress could not be saved (the storage is full); nothing was changed.");
  await expect.poll(() => page.locator(".progress-empty").first().textContent()).toBe("No missed keys yet.");
});

/** Judged keys in the store as `page` reads it. */
const storedPresses = (page: Page) =>
  page.evaluate(() => {
    const record = JSON.parse(localStorage.getItem("lumbrasa-progress") ?? '{"keys":{}}') as { keys: Record<string, { presses: number }> };
    return Object.values(record.keys).reduce((sum, stats) => sum + stats.presses, 0);
  });

test("two pages of the program on one profile keep the keys typed in both", async () => {
  const first = await app.newPage();
  const second = await first.context().newPage();
  for (const page of [first, second]) {
    await answerDictionary(page, { body: [] });
    await page.goto(`${app.baseUrl}/learn/`);
    await page.waitForFunction(() => !document.querySelector("#root[aria-busy]"));
    await expect.poll(() => page.locator("#learn-exercise-select option").count()).toBe(5);
  }
  // The grave key types a cluster no drill starts with: each press is a judged wrong key.
  const pressWrongKeys = async (page: Page, count: number, written: number) => {
    for (let index = 0; index < count; index += 1) await page.keyboard.press("`");
    await expect.poll(() => storedPresses(page)).toBeGreaterThanOrEqual(written);
  };

  await pressWrongKeys(first, 2, 2);
  await pressWrongKeys(second, 3, 3);
  await pressWrongKeys(first, 2, 4);

  await expect.poll(() => storedPresses(second)).toBe(7);
  await second.goto(`${app.baseUrl}/progress/`);
  await expect.poll(() => second.locator(".progress-stat", { hasText: "Keys" }).locator(".stat-value").textContent()).toBe("7");
});

test("unreadable progress that cannot be set aside is left as it was, and the progress screen says so", async () => {
  const page = await app.newPage();
  await answerDictionary(page, { body: [] });
  await page.goto("/");
  const setAside = ["lumbrasa-progress-set-aside", ...[2, 3, 4, 5].map((index) => `lumbrasa-progress-set-aside-${index}`)];
  await page.evaluate((keys) => {
    keys.forEach((key, index) => localStorage.setItem(key, `{kept ${index}`));
    localStorage.setItem("lumbrasa-progress", "{unreadable");
  }, setAside);

  await page.goto("/learn/");
  await expect.poll(() => page.locator("#learn-exercise-select option").count()).toBe(5);
  await page.keyboard.press("`");
  await page.click("a.back-button");
  await page.click("a.menu-card-violet");
  await expect
    .poll(() => page.locator(".progress-body > .progress-message").textContent())
    .toBe(
      "Your saved progress could not be read by this version of the tutor, and there is no room to keep it aside. It is left as it was, and nothing new is saved until you reset or import progress.",
    );

  const stored = await page.evaluate((keys) => [...keys, "lumbrasa-progress"].map((key) => localStorage.getItem(key)), setAside);
  expect(stored).toEqual(["{kept 0", "{kept 1", "{kept 2", "{kept 3", "{kept 4", "{unreadable"]);
});

test("keys that a full storage cannot keep are reported in the lesson and on the progress screen", async () => {
  const page = await app.newPage();
  await answerDictionary(page, { body: [] });
  await page.goto("/");
  await fillStorage(page);
  await page.goto("/learn/");
  await expect.poll(() => page.locator("#learn-exercise-select option").count()).toBe(5);

  await pressTextKeys(page, (await exerciseText(page))!);
  await expect
    .poll(() => page.locator(".dict-complete-msg").textContent())
    .toBe("Well done! Press Enter or Esc for next exercise. Progress not saved: the storage is full.");

  await page.click("a.back-button");
  await page.click("a.menu-card-violet");
  await expect
    .poll(() => page.locator(".progress-body > .progress-message").allTextContents())
    .toEqual(["Your latest progress could not be saved (the storage is full)."]);
});
