import type { Page } from "playwright-core";
import { afterAll, beforeAll, expect, test } from "vitest";
import { resultFigures, statusChip, stripKeysIn } from "./fieldGames.ts";
import { startApp, type App } from "./harness.ts";
import { countLiveResources, liveResources } from "./liveResources.ts";
import { answerDictionary } from "./typing.ts";
import { entriesWithMeanings } from "../ui/dictionary/testEntries.ts";

let app: App;
beforeAll(async () => {
  app = await startApp();
});
afterAll(() => app.close());

const ka = "\u1000"; // u
const kha = "\u1001"; // c
const toneEWithDot = "\u106B\u1037"; // one key: Shift+I
const words = [`${ka}${kha}`, `${kha}${ka}`, `${ka}${toneEWithDot}`];
const records = entriesWithMeanings(...words, "not typable", ka);

async function openSeaGame(answer: Parameters<typeof answerDictionary>[1] = { body: records }): Promise<Page> {
  const page = await app.newPage({ viewport: { width: 1280, height: 900 } });
  await page.clock.install();
  await answerDictionary(page, answer);
  await page.goto("/game/underwater/");
  return page;
}

const start = (page: Page) => page.getByRole("button", { name: "Start Sea Animal Typing" });

/** Presses the key the keyboard strip marks, with Shift when it marks Shift too. */
async function pressMarkedKey(page: Page): Promise<void> {
  let marked: string[] = [];
  await expect.poll(async () => (marked = await stripKeysIn(page, "marked")).filter((key) => key !== "Shift")).toHaveLength(1);
  const key = marked.find((name) => name !== "Shift")!;
  await page.keyboard.press(marked.includes("Shift") ? `Shift+${key.toUpperCase()}` : key);
}

test("a word typed key by key scores 27, Escape gives up an animal for a heart, and the last heart ends the round", async () => {
  const page = await openSeaGame();
  await expect.poll(() => page.getByTestId("ready-count").textContent(), { timeout: 20_000 }).toBe("3");
  await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 1000);
  await start(page).click();
  await page.clock.runFor(100);
  const target = page.locator('.sea-creature[data-target="true"]');
  const word = await target.getAttribute("data-word");
  expect(words).toContain(word);
  await expect.poll(() => statusChip(page, "Target")).toBe(word);

  await pressMarkedKey(page);
  await expect.poll(() => statusChip(page, "Score")).toBe("3");
  expect(await target.locator(".sea-token-typed").count()).toBe(1);
  await pressMarkedKey(page);
  await expect.poll(() => statusChip(page, "Score")).toBe("27");
  expect(await page.locator(".sea-creature").count()).toBe(0);

  await page.keyboard.press("Escape");
  await page.keyboard.press("q");
  await expect.poll(() => statusChip(page, "Typed")).toBe("\u1006");
  expect(await statusChip(page, "Hearts")).toBe("\u2764 5/5");

  await page.clock.runFor(1700);
  await expect.poll(() => page.locator(".sea-creature").count()).toBe(1);
  await page.keyboard.press("Escape");
  await expect.poll(() => statusChip(page, "Hearts")).toBe("\u2764 4/5");
  expect(await statusChip(page, "Missed")).toBe("1");
  expect(await statusChip(page, "Typed")).toBe("skip");

  for (let heart = 4; heart > 0; heart -= 1) {
    await page.clock.runFor(1700);
    await page.keyboard.press("Escape");
  }
  await expect.poll(() => page.locator(".game-result-title").textContent()).toBe("Game Over!");
  expect(await resultFigures(page)).toEqual({ Score: "27", "Best Combo": "1x", Missed: "5", Mistakes: "1" });
}, 120_000);

test("a dictionary that cannot be loaded says why and keeps Start disabled", async () => {
  const page = await openSeaGame({ status: 404, text: "missing" });

  await expect.poll(() => page.getByRole("alert").textContent(), { timeout: 20_000 }).toBe("Failed to load words (404)");
  expect(await start(page).isDisabled()).toBe(true);
  expect(await page.getByTestId("ready-count").textContent()).toBe("0");
});

test("leaving mid-round leaves no frame loop, timer or listener running", async () => {
  const page = await app.newPage();
  await countLiveResources(page);
  await answerDictionary(page, { body: records });
  await page.goto("/game/");
  const before = await liveResources(page);

  await page.getByRole("link", { name: /Underwater/ }).click();
  await start(page).click();
  await page.locator(".sea-creature").first().waitFor();
  await page.keyboard.press("Escape");
  await page.getByRole("link", { name: "Games" }).click();

  await expect.poll(() => liveResources(page)).toEqual(before);
});
