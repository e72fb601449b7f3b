import { afterAll, beforeAll, expect, test } from "vitest";
import { startApp, type App } from "./harness.ts";
import { readMenuCards } from "./menuCards.ts";
import { collectErrors, expectTopBar, markWindow, pathOf, windowStillMarked } from "./shellPage.ts";

let app: App;
beforeAll(async () => {
  app = await startApp();
});
afterAll(() => app.close());

test("the learn menu shows its top bar and four cards", async () => {
  const page = await app.newPage();
  const errors = collectErrors(page);

  await page.goto("/learn-typing/");

  await expectTopBar(page, "Learn", { text: "Home", to: "/" });
  expect(await readMenuCards(page)).toEqual([
    {
      href: "/learn/",
      colour: "menu-card-blue",
      title: "Learn Typing",
      description: "Practice with structured lessons from beginner to expert level",
    },
    {
      href: "/dictionary/learn/",
      colour: "menu-card-emerald",
      title: "Dictionary Typing",
      description: "Learn real Lumbrasa words with English meanings",
    },
    {
      href: "/progress/",
      colour: "menu-card-violet",
      title: "Progress",
      description: "See the keys you miss, your speed over time, and practise your weak keys",
    },
    {
      href: "/my-texts/",
      colour: "menu-card-amber",
      title: "My Texts",
      description: "Paste or open Karen texts of your own, checked against the keyboard, and practise them",
    },
  ]);
  expect(await page.locator(".menu-footer").count()).toBe(0);
  expect(errors).toEqual([]);
});

test.each([
  { card: "a.menu-card-blue", path: "/learn/", heading: "Learn Typing", back: "Learn Back" },
  { card: "a.menu-card-emerald", path: "/dictionary/learn/", heading: "Dictionary Typing", back: "Back" },
  { card: "a.menu-card-violet", path: "/progress/", heading: "Progress", back: "Back" },
  { card: "a.menu-card-amber", path: "/my-texts/", heading: "My Texts", back: "Back" },
])("the $heading card opens its screen, whose back link returns", async ({ card, path, heading, back }) => {
  const page = await app.newPage();
  await page.goto("/learn-typing/");
  await markWindow(page);

  await page.click(card);
  await expectTopBar(page, heading, { text: back, to: "/learn-typing/" });
  const screenPath = pathOf(page);
  const footers = await page.locator(".menu-footer").count();
  await page.click("a.back-button");
  await expectTopBar(page, "Learn", { text: "Home", to: "/" });

  expect({ screenPath, footers, backPath: pathOf(page) }).toEqual({ screenPath: path, footers: 0, backPath: "/learn-typing/" });
  expect(await windowStillMarked(page)).toBe(true);
});

test("every learn document arrives already drawn with its heading", async () => {
  const page = await app.newPage({ scripts: false });

  for (const { path, heading } of [
    { path: "/learn-typing/", heading: "Learn" },
    { path: "/learn/", heading: "Learn Typing" },
    { path: "/dictionary/learn/", heading: "Dictionary Typing" },
    { path: "/my-texts/", heading: "My Texts" },
  ]) {
    await page.goto(path);

    expect({ path, heading: await page.locator(".page-top-title").textContent() }).toEqual({ path, heading });
    expect(await page.locator("#root").getAttribute("data-route")).toBe(path);
  }
});
