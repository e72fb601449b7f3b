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
const records = entriesWithMeanings(`${ka}${kha}`);

/** The bird game with its pools from the dictionary and the page's clock stopped. */
async function openBirdGame(viewport = { width: 1280, height: 900 }): Promise<Page> {
  const page = await app.newPage({ viewport });
  await page.clock.install();
  await answerDictionary(page, { body: records });
  await page.goto("/game/bird/");
  await expect.poll(() => page.getByTestId("ready-count").textContent(), { timeout: 20_000 }).toBe("2");
  await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 1000);
  return page;
}

const birdChars = (page: Page) => page.$$eval(".balloon-bird", (birds) => birds.map((bird) => bird.getAttribute("data-char")));

test("typing the leftmost balloon's character scores, a wrong key flashes red, and the round ends when the hearts are gone", async () => {
  const page = await openBirdGame();
  expect(await statusChip(page, "Hearts")).toBe("\u2764 5/5");
  await page.getByRole("button", { name: "Start Bird Typing" }).click();
  await page.clock.runFor(100);
  await expect.poll(() => birdChars(page)).toHaveLength(1);
  const [target] = await birdChars(page);
  const key = target === ka ? "u" : "c";
  await expect.poll(() => stripKeysIn(page, "marked")).toEqual([key]);
  expect(await statusChip(page, "Next")).toBe(target);

  await page.keyboard.press(key);
  await expect.poll(() => statusChip(page, "Score")).toBe("10");
  expect(await stripKeysIn(page, "hit")).toEqual([key]);
  expect(await birdChars(page)).toEqual([]);

  await page.keyboard.press("Shift+Digit1");
  await expect.poll(() => stripKeysIn(page, "miss")).toEqual(["1"]);
  expect(await statusChip(page, "Typed")).toBe("!");
  expect(await statusChip(page, "Combo")).toBe("0x");
  await page.clock.runFor(300);
  await expect.poll(() => stripKeysIn(page, "miss")).toEqual([]);

  // Birds that fly past the left edge take the hearts long before the minute is over.
  await page.clock.runFor(30_000);
  await expect.poll(() => page.locator(".game-result-title").textContent()).toBe("Game Over!");
  expect(await resultFigures(page)).toMatchObject({ Score: "10", "Best Combo": "1x", "Missed Birds": "5", Mistakes: "1" });
  expect(await statusChip(page, "Hearts")).toBe("\u2764 0/5");
}, 120_000);

test("holding Shift or latching the on-screen Shift shows the shifted layer", async () => {
  const page = await openBirdGame();
  await page.getByRole("button", { name: "Start Bird Typing" }).click();
  const slashLabel = () => page.locator('.field-keyboard [data-key="/"] .field-key-label').textContent();
  await expect.poll(slashLabel).toBe("?");

  await page.keyboard.down("Shift");
  await expect.poll(slashLabel).toBe("/");
  await page.keyboard.up("Shift");
  await expect.poll(slashLabel).toBe("?");

  await page.locator('.field-keyboard button[data-key="Shift"]').first().click();
  await expect.poll(slashLabel).toBe("/");
  await page.keyboard.press("Enter");
  await expect.poll(slashLabel).toBe("?");
});

test("the status strip shows live figures from 1280 px only", async () => {
  for (const [width, shown] of [
    [1280, true],
    [1279, false],
  ] as const) {
    const page = await app.newPage({ viewport: { width, height: 800 } });
    await page.goto("/game/bird/");
    // The strip is in the page at every width once the game has rendered; the style sheet shows or hides it.
    const status = page.getByTestId("game-status");
    await status.waitFor({ state: "attached" });
    expect(await status.isVisible()).toBe(shown);
  }
});

test("below 1280 px the top bar shows the round's time, score and hearts during play", async () => {
  for (const [width, compact] of [
    [800, true],
    [1280, false],
  ] as const) {
    const page = await openBirdGame({ width, height: 600 });
    const figures = page.getByTestId("game-status-compact");
    expect(await figures.count()).toBe(0);
    await page.getByRole("button", { name: "Start Bird Typing" }).click();
    await page.clock.runFor(100);
    await expect.poll(() => birdChars(page)).toHaveLength(1);
    await page.keyboard.press((await birdChars(page))[0] === ka ? "u" : "c");
    await page.clock.runFor(1000);

    await expect.poll(() => figures.isVisible()).toBe(compact);
    if (!compact) continue;
    await expect.poll(() => figures.locator(".field-chip").allInnerTexts()).toEqual(["Time\n59s", "Score\n10", "Hearts\n5/5"]);
    const bar = (await page.locator(".page-top-bar").boundingBox())!;
    const shown = (await figures.boundingBox())!;
    expect(shown.x + shown.width).toBeLessThanOrEqual(bar.x + bar.width);
    expect(shown.y + shown.height).toBeLessThanOrEqual(bar.y + bar.height);
  }
});

test("the keyboard strip has full-size keys in the default window, and fits with the field in a short one", async () => {
  for (const [viewport, keyHeight, labelSize] of [
    [{ width: 800, height: 600 }, 40, 21],
    [{ width: 640, height: 480 }, 30, 18],
  ] as const) {
    const page = await openBirdGame(viewport);
    await page.getByRole("button", { name: "Start Bird Typing" }).click();
    const key = page.locator(".field-key", { hasText: "q" }).first();
    await key.waitFor();
    const size = await key.evaluate((element) => ({
      height: element.getBoundingClientRect().height,
      label: parseFloat(getComputedStyle(element.querySelector(".field-key-label")!).fontSize),
    }));
    expect(size).toEqual({ height: keyHeight, label: labelSize });
    const keyboard = (await page.locator(".field-keyboard").boundingBox())!;
    expect(keyboard.y + keyboard.height).toBeLessThanOrEqual(viewport.height);
  }
});

test("leaving mid-round leaves no frame loop, timer or listener running", async () => {
  const page = await app.newPage();
  await countLiveResources(page);
  await answerDictionary(page, { body: records });
  await page.goto("/game/");
  const before = await liveResources(page);

  await page.getByRole("link", { name: /Bird Typing/ }).click();
  await page.getByRole("button", { name: "Start Bird Typing" }).click();
  await page.locator(".balloon-bird").first().waitFor();
  await page.keyboard.press("u");
  await page.getByRole("link", { name: "Games" }).click();

  await expect.poll(() => liveResources(page)).toEqual(before);
});
