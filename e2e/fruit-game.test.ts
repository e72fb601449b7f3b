import type { Page } from "playwright-core";
import { afterAll, beforeAll, expect, test } from "vitest";
import { startApp, type App } from "./harness.ts";
import { countLiveResources, liveResources } from "./liveResources.ts";
import { openWithStoppedClock, stopClockOncePainted } from "./stoppedClock.ts";
import { pressTextKeys } from "./typing.ts";

let app: App;
beforeAll(async () => {
  app = await startApp();
});
afterAll(() => app.close());

const stat = (page: Page, label: string) =>
  page.locator(".fn-stat", { hasText: label }).locator(".stat-value").textContent();
const fruitCharacters = (page: Page) => page.getByTestId("fruit").allTextContents();
const button = (page: Page, name: string) => page.getByRole("button", { name, exact: true });

test("typing the characters of the fruits in the arena slices them for the difficulty's points", async () => {
  const page = await openWithStoppedClock(app, "/game/fruit-ninja/");
  await button(page, "Medium").click();
  await button(page, "Very Fast").click();
  await button(page, "Start Game").click();
  // A fruit on the first frame and one every 625 ms after it; none has fallen back out yet.
  await page.clock.runFor(1_400);

  await expect.poll(() => fruitCharacters(page).then((characters) => characters.length)).toBe(3);
  // 15 a slice, and the third in a row, a combo of 3, earns 3 more.
  const scores = ["15", "30", "48"];
  for (const character of await fruitCharacters(page)) {
    await pressTextKeys(page, character);
    await expect.poll(() => stat(page, "Score")).toBe(scores.shift());
  }
  expect(await fruitCharacters(page)).toEqual([]);
  expect(await stat(page, "Combo")).toBe("3x");
  expect(await page.locator(".fn-combo").textContent()).toBe("3x COMBO!");
  expect(await page.locator(".fn-slash").count()).toBe(3);

  await page.clock.runFor(700);
  await expect.poll(() => page.locator(".fn-slash").count()).toBe(0);
  expect(await stat(page, "Typed")).toBe("-");
  expect(await stat(page, "Lives")).toBe("♥♥♥♥♥");

  // The result counts the slices, which the score with its bonus no longer tells.
  await page.clock.runFor(60_000);
  await expect.poll(() => page.locator(".game-result-figure").allTextContents()).toContain("Sliced3");
});

test("every fruit stays inside the arena for its whole flight, its character large, at every window size", async () => {
  for (const viewport of [
    { width: 640, height: 480 },
    { width: 800, height: 600 },
    { width: 1280, height: 900 },
  ]) {
    for (const draw of [0.9999, 0.0001]) {
      const page = await app.newPage({ viewport });
      // Every draw the same: the strongest throws at the right edge drifting right, or the weakest at the left.
      await page.addInitScript((value) => (Math.random = () => value), draw);
      await page.clock.install({ time: 0 });
      await page.goto("/game/fruit-ninja/");
      await stopClockOncePainted(page, { ahead: 2_000 });
      await button(page, "Very Fast").click();
      await button(page, "Start Game").click();

      const outside: string[] = [];
      let seen = 0;
      for (let step = 0; step < 40; step += 1) {
        await page.clock.runFor(100);
        const boxes = await page.getByTestId("fruit-arena").evaluate((arena) => {
          const inner = arena.getBoundingClientRect();
          return [...arena.querySelectorAll<HTMLElement>(".fn-word")].map((fruit) => {
            const box = fruit.getBoundingClientRect();
            return { top: box.top - inner.top, left: box.left - inner.left, right: inner.right - box.right, size: parseFloat(getComputedStyle(fruit).fontSize) };
          });
        });
        seen += boxes.length;
        for (const box of boxes) {
          if (box.top < 0 || box.left < 0 || box.right < 0) outside.push(`${JSON.stringify(box)} at ${viewport.width} x ${viewport.height}`);
          expect(box.size).toBeGreaterThanOrEqual(30);
        }
      }
      expect(outside).toEqual([]);
      expect(seen).toBeGreaterThan(40);
      await page.close();
    }
  }
});

test("a key that no fruit carries shows what it typed and costs nothing", async () => {
  const page = await openWithStoppedClock(app, "/game/fruit-ninja/");
  await button(page, "Start Game").click();
  await page.clock.runFor(100);
  await expect.poll(() => fruitCharacters(page).then((characters) => characters.length)).toBe(1);

  await page.keyboard.press("Backspace");

  await expect.poll(() => stat(page, "Typed")).toBe("Backspace");
  expect(await stat(page, "Score")).toBe("0");
  expect(await fruitCharacters(page)).toHaveLength(1);
  await page.clock.runFor(300);
  await expect.poll(() => stat(page, "Typed")).toBe("-");
});

test("fruits that fall out take the lives and end the round; Play Again and Settings follow", async () => {
  const page = await openWithStoppedClock(app, "/game/fruit-ninja/");
  await button(page, "Start Game").click();
  await page.clock.runFor(20_000);

  await expect.poll(() => page.locator(".game-result-title").textContent()).toBe("Game Over!");
  const figures = await page.locator(".game-result-figure").allTextContents();
  expect(figures.slice(0, 3)).toEqual(["Score0", "Max Combo0x", "Sliced0"]);
  expect(Number(figures[3]!.replace("Missed", ""))).toBeGreaterThanOrEqual(5);

  await button(page, "Play Again").click();
  await expect.poll(() => stat(page, "Lives")).toBe("♥♥♥♥♥");
  expect(await stat(page, "Time")).toBe("60s");
  await page.clock.runFor(20_000);
  await button(page, "Settings").click();
  await expect.poll(() => button(page, "Start Game").isVisible()).toBe(true);
});

test("leaving in the middle of a round leaves no frame loop, timer or listener running", async () => {
  const page = await app.newPage();
  await countLiveResources(page);
  await page.goto("/game/fruit-ninja/");
  const atMenu = await liveResources(page);

  await button(page, "Start Game").click();
  await expect.poll(() => fruitCharacters(page).then((characters) => characters.length)).toBeGreaterThan(0);
  await page.keyboard.press("Backspace");
  const playing = await liveResources(page);
  expect(playing.frames).toBe(atMenu.frames + 1);
  expect(playing.intervals).toBe(atMenu.intervals + 1);
  // The round's keys, and the Caps Lock notice's.
  expect(playing.windowListeners.keydown).toBe((atMenu.windowListeners.keydown ?? 0) + 2);

  await page.getByRole("link", { name: "Games" }).click();
  await expect.poll(() => page.locator(".page-top-title").textContent()).toBe("Typing Games");
  await expect.poll(() => liveResources(page)).toEqual(atMenu);
});
