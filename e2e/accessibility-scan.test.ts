// axe-core over every page of the route table and the states a learner meets on it, in both themes: no
// finding at all, but for the few named below with the reason each is left.
import type { Page } from "playwright-core";
import { afterAll, beforeAll, expect, test } from "vitest";
import { pagePaths } from "../ui/app/routes.tsx";
import { entriesWithMeanings } from "../ui/dictionary/testEntries.ts";
import { installAxe, scan, countByImpact, type Finding } from "./axeScan.ts";
import { startApp, type App } from "./harness.ts";
import { answerDictionary, pressTextKeys } from "./typing.ts";
import { stopClockOncePainted } from "./stoppedClock.ts";

let app: App;
beforeAll(async () => {
  app = await startApp();
});
afterAll(() => app.close());

const ka = "\u1000"; // u
const kha = "\u1001"; // c
const records = entriesWithMeanings(`${ka}${kha}`, `${kha}${ka}`, `${ka}${ka}${kha}`, `${kha}${kha}${ka}`, `${ka} ${kha}`);

/** Findings left on purpose: the rule, the element it names and why it stays. */
const knownFindings: readonly { rule: string; target: RegExp; reason: string }[] = [];

const isKnown = (finding: Finding) => knownFindings.some(({ rule, target }) => rule === finding.rule && target.test(finding.target));

type ScanAs = (state: string) => Promise<void>;
const button = (page: Page, name: string) => page.getByRole("button", { name, exact: true });

/** Stops the page's clock, later than now however slowly the page loaded; rounds then move only by `runFor`. */
const stopClock = (page: Page) => stopClockOncePainted(page, { ahead: 2_000 });
const runClock = (page: Page, ms: number) => page.clock.runFor(ms);

/** A game's menu, a round under way after a wrong key, and its result. */
function gameTour(startButton: string, roundMs: number): (page: Page, scanAs: ScanAs) => Promise<void> {
  return async (page, scanAs) => {
    await stopClock(page);
    await button(page, startButton).click();
    await runClock(page, 3_000);
    await page.keyboard.press("q");
    await scanAs("mid-round");
    await runClock(page, roundMs);
    await expect.poll(() => page.locator(".game-result-title, .race-result-card h2").count()).toBeGreaterThan(0);
    await scanAs("result");
  };
}

/** What is done on a page after its first scan; each step's state is scanned too. */
const laterStates: Record<string, (page: Page, scanAs: ScanAs) => Promise<void>> = {
  "/": async (page, scanAs) => {
    await page.evaluate(() => {
      window.history.pushState(null, "", "/no-such-page/");
      window.dispatchEvent(new PopStateEvent("popstate"));
    });
    await expect.poll(() => page.locator(".not-found-code").count()).toBe(1);
    await scanAs("not found");
  },
  "/learn/": async (page, scanAs) => {
    await page.keyboard.press("Enter"); // a wrong key before the text is done
    await expect.poll(() => page.locator(".dict-error-msg").count()).toBe(1);
    await scanAs("wrong key");
    await pressTextKeys(page, (await page.getByTestId("exercise-text").textContent())!);
    await expect.poll(() => page.locator(".dict-complete-msg").count()).toBe(1);
    await scanAs("finished");
    await page.goto("/progress/");
    await expect.poll(() => page.locator(".progress-table tbody tr").count()).toBeGreaterThan(0);
    await scanAs("progress with data");
  },
  "/dictionary/learn/": async (page, scanAs) => {
    await page.keyboard.press("q");
    await expect.poll(() => page.locator(".dict-error-msg").count()).toBe(1);
    await scanAs("wrong key");
  },
  "/game/normal/": async (page, scanAs) => {
    await stopClock(page);
    await page.locator(".normal-game-action").click();
    await page.keyboard.press("q");
    await scanAs("mid-round");
    await runClock(page, 61_000);
    await expect.poll(() => page.locator(".normal-game-action").textContent()).toBe("Play Again");
    await scanAs("result");
  },
  "/game/fruit-ninja/": gameTour("Start Game", 30_000),
  "/game/dictionary/": gameTour("Start Game", 120_000),
  "/game/car/": gameTour("Start Race", 120_000),
  "/game/bird/": gameTour("Start Bird Typing", 60_000),
  "/game/underwater/": gameTour("Start Sea Animal Typing", 120_000),
};

/** Scans the state in the light theme, then switches to dark with the theme button and scans it again. */
async function scanBothThemes(page: Page, state: string): Promise<Finding[]> {
  const root = page.locator("html");
  const light = await scan(page, `${state} (light)`);
  await page.locator(".theme-toggle").click();
  await expect.poll(() => root.getAttribute("data-theme")).toBe("dark");
  const dark = await scan(page, `${state} (dark)`);
  await page.locator(".theme-toggle").click();
  await expect.poll(() => root.getAttribute("data-theme")).toBe("light");
  return [...light, ...dark];
}

test.for(pagePaths)("%s has no finding in any state, light or dark", async (path) => {
  const page = await app.newPage({ viewport: { width: 800, height: 600 } });
  await installAxe(page);
  await page.clock.install({ time: 0 });
  await answerDictionary(page, { body: records });
  await page.goto(path);
  const findings: Finding[] = [];
  const scanAs = async (state: string) => {
    findings.push(...(await scanBothThemes(page, `${path} ${state}`)));
  };

  await scanAs("on arrival");
  await laterStates[path]?.(page, scanAs);

  const unknown = findings.filter((finding) => !isKnown(finding));
  expect({ counts: countByImpact(unknown), unknown }).toEqual({ counts: {}, unknown: [] });
});
