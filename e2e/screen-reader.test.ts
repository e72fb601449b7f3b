// What a screen reader meets: a finished text and a round's result said once by the page's live region, the
// texts to type read whole, the games' moving pictures left out for their figures, and Karen marked "pwo".
import type { Page } from "playwright-core";
import { afterAll, beforeAll, expect, test } from "vitest";
import { entriesWithMeanings } from "../ui/dictionary/testEntries.ts";
import { startApp, type App } from "./harness.ts";
import { announcementsHeard, listenToAnnouncements, liveRegionsSaying, readableTexts, unmarkedKarenTexts } from "./screenReaderView.ts";
import { answerDictionary, pressTextKeys, settled } from "./typing.ts";
import { stopClockOncePainted } from "./stoppedClock.ts";

let app: App;
beforeAll(async () => {
  app = await startApp();
});
afterAll(() => app.close());

const ka = "\u1000"; // u
const kha = "\u1001"; // c
const records = entriesWithMeanings(`${ka}${kha}`, `${kha}${ka}`, `${ka}${ka}${kha}`, `${kha}${kha}${ka}`);

async function openPage(path: string, options: { stoppedClock?: boolean } = {}): Promise<Page> {
  const page = await app.newPage({ viewport: { width: 800, height: 600 } });
  if (options.stoppedClock) await page.clock.install({ time: 0 });
  await answerDictionary(page, { body: records });
  await page.goto(path);
  // From here rounds move only by `runFor`.
  if (options.stoppedClock) await stopClockOncePainted(page, { ahead: 2_000 });
  return page;
}

const button = (page: Page, name: string) => page.getByRole("button", { name, exact: true });

/** A redraw of the whole screen that changes nothing a learner did: the window is made a little wider. */
async function redraw(page: Page): Promise<void> {
  await page.setViewportSize({ width: 820, height: 600 });
  await settled(page);
  await page.setViewportSize({ width: 800, height: 600 });
  await settled(page);
}

test("each finished lesson exercise is said once by the one live region, and not again as the screen redraws", async () => {
  const page = await openPage("/learn/");
  await listenToAnnouncements(page);
  const finished = "Well done! Press Enter or Esc for next exercise.";

  for (const heard of [[finished], [finished, finished]]) {
    await pressTextKeys(page, (await page.getByTestId("exercise-text").textContent())!);
    await expect.poll(() => announcementsHeard(page)).toEqual(heard);
    await redraw(page);
    expect(await announcementsHeard(page)).toEqual(heard);
    expect(await liveRegionsSaying(page, "Well done")).toBe(1);
    await page.keyboard.press("Enter");
    await expect.poll(() => page.locator(".dict-complete-msg").count()).toBe(0);
  }
}, 60_000);

test("a finished practice word is said once", async () => {
  const page = await openPage("/dictionary/learn/");
  await expect.poll(() => page.getByTestId("practice-target").textContent()).not.toBe("");
  await listenToAnnouncements(page);
  await pressTextKeys(page, (await page.getByTestId("practice-target").textContent())!);
  await expect.poll(() => announcementsHeard(page)).toEqual([expect.stringMatching(/^Well done! .*word/)]);
  await redraw(page);
  expect(await announcementsHeard(page)).toHaveLength(1);
  expect(await liveRegionsSaying(page, "Well done")).toBe(1);
});

test("the lesson's text is read as one string with the typed part and the progress the top bar shows", async () => {
  const page = await openPage("/learn/");
  const text = (await page.getByTestId("exercise-text").textContent())!;
  const letters = new Set(Array.from(text));
  const card = '[data-testid="exercise-card"]';

  const before = await readableTexts(page, card);
  expect(before.filter((piece) => piece === text)).toHaveLength(1);
  expect(before.filter((piece) => letters.has(piece))).toEqual([]);
  expect(before.join("")).toContain("Nothing typed yet, 0% done.");

  await pressTextKeys(page, text.slice(0, 2));
  // The top bar's badge follows the typed text a frame later: compare the two once both have moved.
  await expect.poll(() => page.locator(".lesson-progress-badge").textContent()).not.toBe("0%");
  await expect
    .poll(async () => {
      const shown = await page.locator(".lesson-progress-badge").textContent();
      return (await readableTexts(page, card)).join("").includes(`Typed: ${text.slice(0, 2)}, ${shown} done.`);
    })
    .toBe(true);
  expect((await readableTexts(page, card)).filter((piece) => letters.has(piece))).toEqual([]);
});

interface MovingGame {
  readonly path: string;
  readonly start: string;
  /** Where the moving pictures are drawn, none of which a reader gets. */
  readonly picture: string;
  /** Shown once something moves in the picture. */
  readonly moving: string;
  /** Where the round's figures stand, and what a reader finds there. */
  readonly figures: string;
  readonly readFigures: readonly (string | RegExp)[];
}

const lives = /^[0-5] of 5$/;
const movingGames: readonly MovingGame[] = [
  {
    path: "/game/fruit-ninja/",
    start: "Start Game",
    picture: '[data-testid="fruit-arena"]',
    moving: '[data-testid="fruit"]',
    figures: ".fn-round-card",
    readFigures: [/^time$/i, /^score$/i, /^combo$/i, /^lives$/i, lives],
  },
  {
    path: "/game/bird/",
    start: "Start Bird Typing",
    picture: '[data-testid="play-field"]',
    moving: ".field-target",
    figures: ".page-top-bar",
    readFigures: ["Time", "Score", "Hearts", lives, "Next", /^[\u1000\u1001]$/],
  },
  {
    path: "/game/underwater/",
    start: "Start Sea Animal Typing",
    picture: '[data-testid="play-field"]',
    moving: ".field-target",
    figures: ".page-top-bar",
    readFigures: ["Time", "Score", "Hearts", lives, "Next", /[\u1000\u1001]/],
  },
  {
    path: "/game/car/",
    start: "Start Race",
    picture: ".race-track",
    moving: ".race-lane",
    figures: ".race-playing",
    readFigures: [/^time$/i, /^score$/i, /^streak$/i, /^errors$/i, /^Race track: you 0% of the way, AI \d+%$/],
  },
];

test.for(movingGames)("$path keeps its moving pictures from readers and gives them the round's figures", { timeout: 60_000 }, async (game) => {
  const page = await openPage(game.path, { stoppedClock: true });
  await button(page, game.start).click();
  await page.clock.runFor(3_500);
  await expect.poll(() => page.locator(game.moving).count()).toBeGreaterThan(0);

  const moving = await page.locator(game.moving).allTextContents();
  const read = await readableTexts(page, game.picture);
  expect(read.filter((piece) => moving.some((drawn) => drawn !== "" && drawn.includes(piece)))).toEqual([]);

  const figures = [...(await readableTexts(page, game.figures)), ...(await page.locator(`${game.figures} [role="img"]`).evaluateAll(
    (pictures) => pictures.map((picture) => picture.getAttribute("aria-label") ?? ""),
  ))];
  for (const figure of game.readFigures) expect(figures).toContainEqual(typeof figure === "string" ? expect.stringContaining(figure) : expect.stringMatching(figure));
});

interface TimedRound {
  readonly path: string;
  readonly start: string;
  readonly again: string;
  readonly roundMs: number;
}

const resultRounds: readonly TimedRound[] = [
  { path: "/game/fruit-ninja/", start: "Start Game", again: "Play Again", roundMs: 61_000 },
  { path: "/game/dictionary/", start: "Start Game", again: "Play Again", roundMs: 121_000 },
  { path: "/game/car/", start: "Start Race", again: "Race Again", roundMs: 121_000 },
  { path: "/game/bird/", start: "Start Bird Typing", again: "Play Again", roundMs: 61_000 },
  { path: "/game/underwater/", start: "Start Sea Animal Typing", again: "Play Again", roundMs: 121_000 },
];

/** The result card as drawn: its title and each figure as "label: value". */
async function shownResult(page: Page): Promise<{ title: string; figures: string[] }> {
  const title = (await page.locator(".game-result-title").textContent())!;
  const figures = await page.$$eval(".game-result-figure", (pairs) =>
    pairs.map((pair) => `${pair.querySelector("dt")?.textContent}: ${pair.querySelector("dd")?.textContent}`),
  );
  return { title, figures };
}

test.for(resultRounds)("$path says each round's result once, with the figures the card shows", { timeout: 60_000 }, async (round) => {
  const page = await openPage(round.path, { stoppedClock: true });
  await listenToAnnouncements(page);
  await button(page, round.start).click();
  for (const count of [1, 2]) {
    await page.clock.runFor(round.roundMs);
    await expect.poll(() => page.locator(".game-result-title").count()).toBe(1);
    await expect.poll(async () => (await announcementsHeard(page)).length).toBe(count);
    const said = (await announcementsHeard(page))[count - 1]!;
    const { title, figures } = await shownResult(page);
    expect(said.startsWith(title)).toBe(true);
    for (const figure of figures) expect(said).toContain(figure);
    expect(await liveRegionsSaying(page, title)).toBe(1);
    await button(page, round.again).click();
  }
});

test("the normal game says a completed text once, by its toast alone, and the round's end once", async () => {
  const page = await openPage("/game/normal/", { stoppedClock: true });
  await listenToAnnouncements(page);
  await page.locator(".normal-game-action").click();
  await pressTextKeys(page, (await page.getByTestId("normal-target").textContent())!);
  const completed = "Great job! Exercise completed.";
  await expect.poll(() => page.locator(".Toastify__toast").count()).toBe(1);
  expect(await liveRegionsSaying(page, completed)).toBe(1);
  expect(await announcementsHeard(page)).toEqual([]);

  await page.clock.runFor(61_000);
  await expect.poll(() => page.locator(".normal-game-action").textContent()).toBe("Play Again");
  await expect.poll(() => announcementsHeard(page)).toEqual([expect.stringMatching(/^Round finished! .*Score: \d+\. Completed: 1\.$/)]);
  expect(await liveRegionsSaying(page, "Round finished")).toBe(1);
});

/** A state of a screen that shows Karen text, reached from its first draw. */
const karenStates: Record<string, (page: Page) => Promise<void>> = {
  "/learn/": async (page) => pressTextKeys(page, Array.from((await page.getByTestId("exercise-text").textContent())!).slice(0, 2).join("")),
  "/dictionary/learn/": async (page) => pressTextKeys(page, Array.from((await page.getByTestId("practice-target").textContent())!)[0]!),
  "/game/normal/": async (page) => {
    await page.locator(".normal-game-action").click();
    await pressTextKeys(page, Array.from((await page.getByTestId("normal-target").textContent())!)[0]!);
  },
  "/game/dictionary/": async (page) => {
    await button(page, "Start Game").click();
    await pressTextKeys(page, Array.from((await page.getByTestId("dict-game-target").textContent())!)[0]!);
  },
  "/game/fruit-ninja/": async (page) => {
    await button(page, "Start Game").click();
    await page.clock.runFor(3_000);
    await page.keyboard.press("u");
  },
  "/game/car/": async (page) => {
    await button(page, "Start Race").click();
    await page.clock.runFor(3_000);
  },
  "/game/bird/": async (page) => {
    await button(page, "Start Bird Typing").click();
    await page.clock.runFor(3_000);
  },
  "/game/underwater/": async (page) => {
    await button(page, "Start Sea Animal Typing").click();
    await page.clock.runFor(3_000);
  },
  "/my-texts/": async (page) => {
    await page.getByRole("button", { name: "Add a text" }).click();
    await page.getByLabel(/Karen text/).fill(`${ka}${kha} ${kha}\u103A`);
    await expect.poll(() => page.locator(".mytexts-exercises li").count()).toBeGreaterThan(0);
  },
};

test.for(Object.keys(karenStates))("%s marks every Karen text it shows as pwo in an English page", { timeout: 60_000 }, async (path) => {
  const page = await openPage(path, { stoppedClock: true });
  await karenStates[path]!(page);
  await expect.poll(() => page.evaluate(() => /[\u1000-\u109F]/.test(document.body.innerText))).toBe(true);
  expect(await page.locator("html").getAttribute("lang")).toBe("en");
  expect(await unmarkedKarenTexts(page)).toEqual([]);
});
