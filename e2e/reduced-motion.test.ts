// With reduced motion asked for, the menus' fade-ins, the pulses and the eased changes stop; the games'
// moving items, which are the game, keep moving. Without it everything moves as designed.
import type { Page } from "playwright-core";
import { afterAll, beforeAll, expect, test } from "vitest";
import { entriesWithMeanings } from "../ui/dictionary/testEntries.ts";
import { startApp, type App } from "./harness.ts";
import { answerDictionary } from "./typing.ts";

let app: App;
beforeAll(async () => {
  app = await startApp();
});
afterAll(() => app.close());

const records = entriesWithMeanings("\u1000\u1001", "\u1001\u1000");

/** How an element's effects are set: its animation's length and runs, and its transition's length. */
function motionOf(page: Page, selector: string) {
  return page.locator(selector).first().evaluate((element) => {
    const style = getComputedStyle(element);
    return { animation: `${style.animationDuration} x ${style.animationIterationCount}`, transition: style.transitionDuration };
  });
}

const settings = [
  {
    motion: "reduce",
    fadeIn: { animation: "0.001s x 1", transition: "0s" },
    card: { animation: "0.001s x 1", transition: "0s" },
    pulse: "0.001s x 1",
  },
  {
    motion: "no-preference",
    fadeIn: { animation: "0.4s x 1", transition: "0s" },
    card: { animation: "0s x 1", transition: "0.2s" },
    pulse: "2s x infinite",
  },
] as const;

test.for(settings)("with motion $motion: menus, pulses and eased changes follow it, game items move", async (setting) => {
  const page = await app.newPage({ viewport: { width: 800, height: 600 } });
  await page.emulateMedia({ reducedMotion: setting.motion });
  await page.clock.install();
  await answerDictionary(page, { body: records });

  await page.goto("/");
  expect(await motionOf(page, ".menu-page-inner")).toEqual(setting.fadeIn);
  expect(await motionOf(page, ".menu-card")).toEqual(setting.card);

  await page.goto("/dictionary/learn/");
  await expect.poll(() => page.locator(".animate-pulse-soft").count()).toBeGreaterThan(0);
  expect((await motionOf(page, ".animate-pulse-soft")).animation).toBe(setting.pulse);

  await page.goto("/game/bird/");
  await expect.poll(() => page.getByTestId("ready-count").textContent()).toBe("2");
  await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 1000);
  await page.getByRole("button", { name: "Start Bird Typing" }).click();
  await page.clock.runFor(100);
  const bird = page.locator(".balloon-bird").first();
  await expect.poll(() => bird.count()).toBe(1);
  const before = (await bird.boundingBox())!.x;
  await page.clock.runFor(1_000);
  await expect.poll(async () => (await bird.boundingBox())!.x).toBeLessThan(before - 10);
});
