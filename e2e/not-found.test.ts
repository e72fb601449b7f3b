import { afterAll, beforeAll, expect, test } from "vitest";
import type { Page } from "playwright-core";
import { startApp, type App } from "./harness.ts";
import { collectErrors, markWindow, windowStillMarked } from "./shellPage.ts";

let app: App;
beforeAll(async () => {
  app = await startApp();
});
afterAll(() => app.close());

async function navigateInside(page: Page, path: string) {
  await page.evaluate((target) => {
    window.history.pushState(null, "", target);
    window.dispatchEvent(new PopStateEvent("popstate"));
  }, path);
}

async function readNotFound(page: Page) {
  return page.evaluate(() => {
    const code = document.querySelector(".not-found-code");
    const body = getComputedStyle(document.body);
    return {
      title: document.title,
      code: code?.textContent,
      message: document.querySelector(".not-found-message")?.textContent,
      rule: code ? getComputedStyle(code).borderRightColor : null,
      text: body.color,
      background: body.backgroundColor,
      links: document.querySelectorAll("a").length,
      footers: document.querySelectorAll(".menu-footer").length,
      toggles: document.querySelectorAll(".theme-toggle").length,
    };
  });
}

const onLight = {
  title: "404: This page could not be found.",
  code: "404",
  message: "This page could not be found.",
  rule: "rgba(0, 0, 0, 0.3)",
  text: "rgb(0, 0, 0)",
  background: "rgb(255, 255, 255)",
  links: 0,
  footers: 0,
  toggles: 1,
};

test("an unknown path reached inside the tutor shows the not-found screen and its title", async () => {
  const page = await app.newPage();
  const errors = collectErrors(page);
  await page.goto("/");
  await markWindow(page);

  await navigateInside(page, "/game/chess/");
  await expect.poll(() => readNotFound(page)).toEqual(onLight);
  await page.goBack();
  await page.locator(".brand-header").waitFor();

  await expect.poll(() => page.title()).toBe("Lumbrasa Typing Tutor");
  expect(await windowStillMarked(page)).toBe(true);
  expect(errors).toEqual([]);
});

test("the not-found screen follows a dark system even when the tutor's theme is light", async () => {
  const page = await app.newPage({ colorScheme: "dark" });
  await page.goto("/");
  await page.evaluate(() => localStorage.setItem("lumbrasa-theme", "light"));
  await page.reload();

  await navigateInside(page, "/Learn/");

  await expect.poll(() => readNotFound(page)).toEqual({
    ...onLight,
    rule: "rgba(255, 255, 255, 0.3)",
    text: "rgb(255, 255, 255)",
    background: "rgb(0, 0, 0)",
  });
  expect(await page.locator("html").getAttribute("data-theme")).toBe("light");
});

test.each(["/404.html", "/404/", "/_not-found/"])("the stored not-found document %s shows the screen", async (path) => {
  const page = await app.newPage();
  const errors = collectErrors(page);

  await page.goto(path);

  await expect.poll(() => readNotFound(page)).toEqual(onLight);
  expect(errors).toEqual([]);
});
