import { afterAll, beforeAll, expect, test } from "vitest";
import { startApp, type App } from "./harness.ts";
import { readMenuCards } from "./menuCards.ts";
import { collectErrors, expectTopBar, markWindow, pathOf, windowStillMarked } from "./shellPage.ts";

let app: App;
beforeAll(async () => {
  app = await startApp();
});
afterAll(() => app.close());

const games = [
  {
    path: "/game/normal/",
    colour: "menu-card-emerald",
    title: "Normal Typing Game",
    description: "Classic 60-second timed challenge with scoring and progress tracking",
    heading: "Normal Typing Game",
  },
  {
    path: "/game/fruit-ninja/",
    colour: "menu-card-rose",
    title: "Fruit Ninja Typing",
    description: "Slice flying characters by typing them before they disappear",
    heading: "Fruit Ninja Typing",
  },
  {
    path: "/game/dictionary/",
    colour: "menu-card-blue",
    title: "Dictionary Typing Game",
    description: "Type dictionary words against the clock with scoring and streaks",
    heading: "Dictionary Typing Game",
  },
  {
    path: "/game/car/",
    colour: "menu-card-violet",
    title: "Racing Car Typing",
    description: "Race against an AI car with 4 difficulty levels",
    heading: "Racing Car Typing",
  },
  {
    path: "/game/bird/",
    colour: "menu-card-cyan",
    title: "Bird Typing",
    description: "Type balloon letters before birds reach the left side",
    heading: "Bird Typing",
  },
  {
    path: "/game/underwater/",
    colour: "menu-card-blue",
    title: "Underwater Sea Animal Typing",
    description: "Type Lumbrasa dictionary words to catch moving sea animals",
    heading: "Underwater Sea Animal Typing",
  },
];

test("the games menu shows its top bar and the six game cards in order", async () => {
  const page = await app.newPage();
  const errors = collectErrors(page);

  await page.goto("/game/");

  await expectTopBar(page, "Typing Games", { text: "Home", to: "/" });
  expect(await readMenuCards(page)).toEqual(
    games.map(({ path, colour, title, description }) => ({ href: path, colour, title, description })),
  );
  expect(await page.locator(".menu-footer").count()).toBe(0);
  expect(errors).toEqual([]);
});

test("every game card opens its screen in the same window, whose back link returns to the games", async () => {
  const page = await app.newPage();
  await page.goto("/game/");
  await markWindow(page);

  for (const { path, heading } of games) {
    await page.click(`a.menu-card[href="${path}"]`);
    await expectTopBar(page, heading, { text: "Games", to: "/game/" });
    const screenPath = pathOf(page);
    const footers = await page.locator(".menu-footer").count();
    await page.click("a.back-button");
    await expectTopBar(page, "Typing Games", { text: "Home", to: "/" });

    expect({ screenPath, footers, backPath: pathOf(page) }).toEqual({ screenPath: path, footers: 0, backPath: "/game/" });
  }
  expect(await windowStillMarked(page)).toBe(true);
});

test("every games document arrives already drawn with its heading", async () => {
  const page = await app.newPage({ scripts: false });

  for (const { path, heading } of [{ path: "/game/", heading: "Typing Games" }, ...games]) {
    await page.goto(path);

    expect({ path, heading: await page.locator(".page-top-title").textContent() }).toEqual({ path, heading });
    expect(await page.locator("#root").getAttribute("data-route")).toBe(path);
  }
});
