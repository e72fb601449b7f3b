import { afterAll, beforeAll, describe, expect, test } from "vitest";
import { startApp, type App } from "./harness.ts";
import { collectErrors, expectTopBar, markWindow, pathOf, windowStillMarked } from "./shellPage.ts";

let app: App;
beforeAll(async () => {
  app = await startApp();
});
afterAll(() => app.close());

test("the home screen shows the brand header, both cards and the footer", async () => {
  const page = await app.newPage();
  const errors = collectErrors(page);

  await page.goto("/");

  const flag = page.locator(".brand-header img");
  expect(await flag.getAttribute("src")).toBe("/images/karen_flag.png");
  expect(await flag.getAttribute("alt")).toBe("Lumbrasa Typing Tutor");
  expect(await flag.getAttribute("loading")).toBe("lazy");
  expect([await flag.getAttribute("width"), await flag.getAttribute("height")]).toEqual(["128", "128"]);
  expect(await page.locator(".brand-title").textContent()).toBe("Lumbrasa Typing Tutor");
  expect(await page.locator(".brand-subtitle").allTextContents()).toEqual([
    "West Pwo-Karen Unicode",
    "Master Lumbrasa Unicode typing with structured lessons and fun games",
  ]);
  const cards = await page.locator("a.menu-card").evaluateAll((links) =>
    links.map((link) => ({
      href: link.getAttribute("href"),
      className: link.className,
      icon: link.querySelector(".menu-card-icon")?.className,
      title: link.querySelector(".menu-card-title")?.textContent,
      description: link.querySelector(".menu-card-desc")?.textContent,
    })),
  );
  expect(cards).toEqual([
    {
      href: "/learn-typing/",
      className: "menu-card menu-card-rose",
      icon: "menu-card-icon menu-card-icon-rose",
      title: "Learn Typing",
      description: "Practice with structured lessons from beginner to expert level",
    },
    {
      href: "/game/",
      className: "menu-card menu-card-amber",
      icon: "menu-card-icon menu-card-icon-amber",
      title: "Typing Game",
      description: "Challenge yourself with timed games and interactive typing fun",
    },
  ]);
  // The heart is a drawing, as the flower is: a heart character needs a colour-emoji font to show.
  expect(await page.locator(".menu-footer .footer-text").allTextContents()).toEqual([
    "Version 1.0",
    "Made with  in Lumbrasa",
  ]);
  expect(await page.locator(".menu-footer .footer-version svg.footer-icon").count()).toBe(1);
  expect(await page.locator(".menu-footer .footer-text svg.footer-heart").count()).toBe(1);
  expect(errors).toEqual([]);
});

test("the home flag is decoded at the size it is drawn, from a copy of the same picture", async () => {
  const page = await app.newPage();
  await page.goto("/");
  const flag = page.locator(".brand-header img");

  const decoded = () =>
    flag.evaluate((image: HTMLImageElement) => ({ natural: image.naturalWidth, ratio: image.naturalWidth / image.naturalHeight }));
  await expect.poll(async () => (await decoded()).natural).toBeGreaterThan(0);
  const { natural, ratio } = await decoded();
  const drawn = (await flag.boundingBox())!;

  // Sharp on this screen, and far from the full 1200 px picture's memory.
  expect(natural).toBeGreaterThanOrEqual(drawn.width);
  expect(natural).toBeLessThanOrEqual(2 * drawn.width);
  expect(ratio).toBeCloseTo(1200 / 698, 1);
  expect(drawn.width / drawn.height).toBeCloseTo(1200 / 698, 1);
});

test("the cards lead to the two sub-menus in the same window and their back links lead home", async () => {
  const page = await app.newPage();
  await page.goto("/");
  await markWindow(page);

  await page.click("a.menu-card-rose");
  await expectTopBar(page, "Learn", { text: "Home", to: "/" });
  const learnPath = pathOf(page);
  await page.click("a.back-button");
  await page.locator(".brand-header").waitFor();
  const afterLearnBack = pathOf(page);
  await page.click("a.menu-card-amber");
  await expectTopBar(page, "Typing Games", { text: "Home", to: "/" });
  const gamesPath = pathOf(page);
  await page.click("a.back-button");
  await page.locator(".brand-header").waitFor();

  expect([learnPath, afterLearnBack, gamesPath, pathOf(page)]).toEqual(["/learn-typing/", "/", "/game/", "/"]);
  expect(await windowStillMarked(page)).toBe(true);
});

test("a path the host does not store shows the home screen without a hydration fault", async () => {
  const page = await app.newPage();
  const errors = collectErrors(page);

  await page.goto("/no/such/place/");
  await markWindow(page);
  await page.click("a.menu-card-amber");

  await expectTopBar(page, "Typing Games", { text: "Home", to: "/" });
  expect(await windowStillMarked(page)).toBe(true);
  expect(errors).toEqual([]);
});

describe("narrow windows", () => {
  test.each([
    { width: 640, cardPadding: "12px 9px", flagWidth: 64, titleSize: "20px" },
    { width: 641, cardPadding: "20px 16px", flagWidth: 84, titleSize: "22px" },
  ])("at $width px wide a card is padded $cardPadding", async ({ width, cardPadding, flagWidth, titleSize }) => {
    const page = await app.newPage({ viewport: { width, height: 700 } });
    await page.goto("/");

    const card = await page.locator(".menu-card").first().evaluate((element) => getComputedStyle(element).padding);
    const flag = await page.locator(".brand-header img").evaluate((element) => element.getBoundingClientRect().width);
    const title = await page.locator(".brand-title").evaluate((element) => getComputedStyle(element).fontSize);

    expect({ card, flag, title }).toEqual({ card: cardPadding, flag: flagWidth, title: titleSize });
  });
});
