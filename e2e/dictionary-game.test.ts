import type { Page } from "playwright-core";
import { afterAll, beforeAll, expect, test } from "vitest";
import { startApp, type App } from "./harness.ts";
import { countLiveResources, liveResources } from "./liveResources.ts";
import { answerDictionary, pressTextKeys } from "./typing.ts";
import { stopClockOncePainted } from "./stoppedClock.ts";

let app: App;
beforeAll(async () => {
  app = await startApp();
});
afterAll(() => app.close());

/** Waits for a state; the machine may be busy, so a state gets a while to arrive. */
const poll = <T>(read: () => Promise<T>) => expect.poll(read, { timeout: 15_000 });

// Two short typable words for "easy" (one without a headword), one longer only "medium" and "hard" take.
const records = [
  { word: "go", meaning: "\u1000\u1001" },
  { word: "", meaning: "\u1010\u1014" },
  { word: "long", meaning: "\u1000\u1001\u1010\u1014\u1015\u1019" },
  { word: "blank", meaning: "  " },
].map((record) => ({ ...record, verb: "n", const: "", source: "test" }));
const easyWords = [records[0]!.meaning, records[1]!.meaning];

const clockStart = new Date("2026-01-01T00:00:00Z");

async function openGame(page: Page, answer: Parameters<typeof answerDictionary>[1]): Promise<void> {
  await page.clock.install({ time: clockStart });
  await answerDictionary(page, answer);
  await page.goto("/game/dictionary/");
  await stopClockOncePainted(page, { at: new Date(clockStart.getTime() + 600_000) });
}

const button = (page: Page, name: string) => page.getByRole("button", { name, exact: true });
const hud = (page: Page, label: string) =>
  page.locator(".race-hud-stat", { hasText: label }).locator(".race-hud-value").textContent();
const target = (page: Page) => page.getByTestId("dict-game-target").textContent();
const resultFigures = (page: Page) =>
  page.locator(".game-result-figure").evaluateAll((figures) => figures.map((figure) => figure.textContent));

test("a round from the menu to the result: words, a wrong key, a skip and the clock", async () => {
  const page = await app.newPage();
  await openGame(page, { body: records });
  await poll(() => page.getByTestId("dict-game-pool").textContent()).toBe("Word pool: 2 words");
  await button(page, "Medium").click();
  await poll(() => page.getByTestId("dict-game-pool").textContent()).toBe("Word pool: 3 words");
  expect(await page.locator(".dict-game-menu").textContent()).toContain("Medium words (1-8 chars), 75 seconds");
  await button(page, "Easy").click();
  await poll(() => page.getByRole("switch").getAttribute("aria-checked")).toBe("true");

  await button(page, "Start Game").click();
  await poll(() => hud(page, "Time")).toBe("90s");
  const first = (await target(page))!;
  expect(easyWords).toContain(first);
  if (first === records[0]!.meaning) expect(await page.locator(".dict-game-meaning").textContent()).toBe("go");
  else expect(await page.locator(".dict-game-meaning").count()).toBe(0);
  expect(await page.getByTestId("dict-game-typed").textContent()).toBe("Type the word...");

  await pressTextKeys(page, first.slice(0, 1));
  await poll(() => page.getByTestId("dict-game-typed").textContent()).toBe(first.slice(0, 1));
  expect(await page.locator(".dict-game-target .dict-char-correct").count()).toBe(1);
  expect(await page.locator(".dict-game-target .dict-char-current").count()).toBe(1);
  await pressTextKeys(page, first.slice(1));
  await poll(() => hud(page, "Score")).toBe("12");
  expect(await hud(page, "Words")).toBe("1");
  expect(await hud(page, "Streak")).toBe("1x");
  await poll(() => target(page)).toBe(easyWords.find((word) => word !== first));
  expect(await page.getByTestId("dict-game-card").getAttribute("class")).toContain("dict-game-card-correct");
  await page.clock.runFor(500);
  await poll(() => page.getByTestId("dict-game-card").getAttribute("class")).toBe("dict-game-card");

  await page.keyboard.press("q");
  await poll(() => page.locator(".dict-error-msg").textContent()).toBe("Wrong key - try again");
  expect(await page.getByTestId("dict-game-card").getAttribute("class")).toBe("dict-game-card dict-game-card-wrong");
  expect(await hud(page, "Streak")).toBe("0x");
  await page.keyboard.press("Escape");
  await poll(() => target(page)).toBe(first);
  expect(await page.locator(".dict-error-msg").count()).toBe(0);

  await page.clock.runFor(80_000);
  await poll(() => hud(page, "Time")).toBe("10s");
  await page.clock.runFor(10_000);
  await poll(() => page.locator(".race-result-card h2").textContent()).toBe("Time's Up!");
  expect(await resultFigures(page)).toEqual(["Score12", "Words1", "Best Streak1x", "Accuracy50%"]);

  await button(page, "Settings").click();
  await poll(() => page.getByTestId("dict-game-pool").textContent()).toBe("Word pool: 2 words");
  await page.getByRole("switch").click();
  await button(page, "Start Game").click();
  await poll(() => hud(page, "Score")).toBe("0");
  expect(await page.locator(".dict-game-meaning").count()).toBe(0);
});

test("the word-done flash follows the dark theme", async () => {
  const page = await app.newPage({ colorScheme: "dark" });
  await page.addInitScript(() => localStorage.setItem("lumbrasa-theme", "dark"));
  await openGame(page, { body: records });
  await button(page, "Start Game").click();
  await pressTextKeys(page, (await target(page))!);
  const card = page.getByTestId("dict-game-card");
  await poll(() => card.getAttribute("class")).toContain("dict-game-card-correct");

  // Relative luminance of the card's background and of the typed text on it.
  const luminances = () =>
    card.evaluate((element) => {
      const luminance = (colour: string) => {
        const [r, g, b] = colour.match(/\d+(\.\d+)?/g)!.slice(0, 3).map((part) => {
          const channel = Number(part) / 255;
          return channel <= 0.03928 ? channel / 12.92 : ((channel + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r! + 0.7152 * g! + 0.0722 * b!;
      };
      const typed = element.querySelector('[data-testid="dict-game-typed"]')!;
      return { background: luminance(getComputedStyle(element).backgroundColor), text: luminance(getComputedStyle(typed).color) };
    });
  await poll(async () => (await luminances()).background).toBeLessThan(0.1);
  const { background, text } = await luminances();
  expect((text + 0.05) / (background + 0.05)).toBeGreaterThan(4.5);
});

test("an unreadable dictionary gives an empty round that runs out its time with nothing counted", async () => {
  const page = await app.newPage();
  await openGame(page, { status: 500, text: "<html>error</html>" });
  await poll(() => page.getByTestId("dict-game-pool").textContent()).toBe("Word pool: 0 words");
  await button(page, "Hard").click();
  await button(page, "Start Game").click();
  await poll(() => hud(page, "Time")).toBe("60s");

  await page.keyboard.press("u");
  await page.keyboard.press("Escape");
  await page.clock.runFor(60_000);
  await poll(() => page.locator(".race-result-card h2").textContent()).toBe("Time's Up!");
  expect(await resultFigures(page)).toEqual(["Score0", "Words0", "Best Streak0x", "Accuracy0%"]);
});

test("leaving the screen in the middle of a round leaves no timer or listener running", async () => {
  const page = await app.newPage();
  await countLiveResources(page);
  await answerDictionary(page, { body: records });
  await page.goto("/game/");
  const before = await liveResources(page);

  await page.locator('a[href="/game/dictionary/"]').click();
  await button(page, "Start Game").click();
  await pressTextKeys(page, (await target(page))!);
  await poll(() => hud(page, "Words")).toBe("1");
  await page.locator("a.back-button").click();

  await poll(() => liveResources(page)).toEqual(before);
});
