import type { Page } from "playwright-core";
import { afterAll, beforeAll, expect, test } from "vitest";
import { startApp, type App } from "./harness.ts";
import { countLiveResources, liveResources } from "./liveResources.ts";
import { openWithStoppedClock } from "./stoppedClock.ts";
import { pressTextKeys } from "./typing.ts";

let app: App;
beforeAll(async () => {
  app = await startApp();
});
afterAll(() => app.close());

const hud = (page: Page, label: string) =>
  page.locator(".race-hud-stat", { hasText: label }).locator(".race-hud-value").textContent();
const target = (page: Page) => page.getByTestId("race-target").textContent();
const countdown = (page: Page) => page.locator(".race-countdown-number").textContent();
const resultFigures = (page: Page) => page.locator(".game-result-figure").allTextContents();

async function countDownToRace(page: Page): Promise<void> {
  await page.getByRole("button", { name: "Start Race" }).click();
  await expect.poll(() => countdown(page)).toBe("3");
  await page.clock.runFor(800);
  await expect.poll(() => countdown(page)).toBe("2");
  await page.clock.runFor(1_600);
  await expect.poll(() => hud(page, "Time")).toBe("75s");
}

test("a beginner race from the menu through the countdown to victory in ten correct keys", async () => {
  const page = await openWithStoppedClock(app, "/game/car/");
  expect(await page.locator(".race-diff-facts").textContent()).toBe("Time: 75sAI: SlowPenalty: None");

  await countDownToRace(page);
  await page.keyboard.press("Enter");
  await expect.poll(() => hud(page, "Errors")).toBe("1");
  expect(await page.locator(".race-prompt-wrong").count()).toBe(1);
  await page.clock.runFor(350);
  await expect.poll(() => page.locator(".race-prompt-wrong").count()).toBe(0);

  const scores = [10, 20, 30, 42, 54, 66, 80, 94, 108];
  for (const score of scores) {
    await pressTextKeys(page, (await target(page)) ?? "");
    await expect.poll(() => hud(page, "Score")).toBe(String(score));
  }
  expect(await page.locator(".race-streak-badge").textContent()).toBe("9x Streak!");
  await pressTextKeys(page, (await target(page)) ?? "");

  await expect.poll(() => page.locator(".game-result-title").textContent()).toBe("Victory!");
  expect(await page.locator(".game-result-subtitle").textContent()).toBe("You crossed the finish line!");
  // The computer car moved only while the wrong key's feedback was shown.
  expect(await page.locator(".race-result-bar-value").allTextContents()).toEqual(["100%", "1%"]);
  expect(await resultFigures(page)).toEqual(["Score124", "Streak10x", "Correct12", "Errors1"]);
});

test("Escape skips without penalty, and an idle learner loses to the computer car", async () => {
  const page = await openWithStoppedClock(app, "/game/car/");
  await page.getByRole("button", { name: /Hard/ }).click();
  await expect.poll(() => page.locator(".race-diff-facts").textContent()).toBe("Time: 55sAI: FastPenalty: -3.5%");
  await page.getByRole("button", { name: "Start Race" }).click();
  await page.clock.runFor(2_400);
  await expect.poll(() => hud(page, "Time")).toBe("55s");

  const skipped = await target(page);
  await page.keyboard.press("Escape");
  await expect.poll(() => target(page)).not.toBe(skipped);
  expect(await hud(page, "Errors")).toBe("0");

  await page.clock.runFor(30_000);
  await expect.poll(() => page.locator(".game-result-title").textContent()).toBe("Defeat");
  expect(await page.locator(".game-result-subtitle").textContent()).toBe("AI won this round!");
  expect(await page.locator(".race-result-bar-value").allTextContents()).toEqual(["0%", "100%"]);

  await page.getByRole("button", { name: "Change Difficulty" }).click();
  await expect.poll(() => page.getByRole("button", { name: /Hard/ }).getAttribute("aria-pressed")).toBe("true");
});

test("leaving in the middle of a race leaves no timer or listener running", async () => {
  const page = await app.newPage();
  await countLiveResources(page);
  await page.goto("/game/car/");
  const atMenu = await liveResources(page);

  await page.getByRole("button", { name: "Start Race" }).click();
  await expect.poll(() => target(page), { timeout: 10_000 }).not.toBe(null);
  await page.keyboard.press("Enter");
  const racing = await liveResources(page);
  expect(racing.intervals).toBe(atMenu.intervals + 2);
  // The round's keys, and the Caps Lock notice's.
  expect(racing.windowListeners.keydown).toBe((atMenu.windowListeners.keydown ?? 0) + 2);

  await page.getByRole("link", { name: "Games" }).click();
  await expect.poll(() => page.locator(".page-top-title").textContent()).toBe("Typing Games");
  await expect.poll(() => liveResources(page)).toEqual(atMenu);
});
