import { afterAll, beforeAll, describe, expect, test } from "vitest";
import type { Page } from "playwright-core";
import { startApp, type App } from "./harness.ts";
import { collectErrors } from "./shellPage.ts";

let app: App;
beforeAll(async () => {
  app = await startApp();
});
afterAll(() => app.close());

interface ThemeView {
  dataTheme: string | null;
  colorScheme: string;
  stored: string | null;
  label: string | null;
  icon: string | undefined;
  cardBackground: string;
}

async function readTheme(page: Page): Promise<ThemeView> {
  return page.evaluate(() => {
    const toggle = document.querySelector(".theme-toggle");
    // Resolves the token through a probe so the comparison does not depend on how it is spelt.
    const probe = document.createElement("div");
    probe.style.color = "var(--card-bg)";
    document.body.append(probe);
    const cardBackground = getComputedStyle(probe).color;
    probe.remove();
    return {
      dataTheme: document.documentElement.getAttribute("data-theme"),
      colorScheme: document.documentElement.style.colorScheme,
      stored: localStorage.getItem("lumbrasa-theme"),
      label: toggle?.getAttribute("aria-label") ?? null,
      icon: toggle?.querySelector("svg")?.getAttribute("class")?.split(" ").find((name) => name !== "lucide"),
      cardBackground,
    };
  });
}

const light: ThemeView = {
  dataTheme: "light",
  colorScheme: "light",
  stored: "light",
  label: "Switch to dark mode",
  icon: "lucide-moon",
  cardBackground: "rgb(255, 255, 255)",
};
const dark: ThemeView = {
  dataTheme: "dark",
  colorScheme: "dark",
  stored: "dark",
  label: "Switch to light mode",
  icon: "lucide-sun",
  cardBackground: "rgb(15, 23, 42)",
};

describe("theme", () => {
  test("the toggle flips the theme, and the choice survives a reload", async () => {
    const page = await app.newPage();
    const errors = collectErrors(page);
    await page.goto("/");
    await expect.poll(() => readTheme(page)).toEqual(light);

    await page.click(".theme-toggle");
    await expect.poll(() => readTheme(page)).toEqual(dark);
    await page.reload();
    await expect.poll(() => readTheme(page)).toEqual(dark);
    await page.click(".theme-toggle");

    await expect.poll(() => readTheme(page)).toEqual(light);
    expect(errors).toEqual([]);
  });

  test("with nothing stored the tutor follows a dark system and stores its choice", async () => {
    const page = await app.newPage({ colorScheme: "dark" });

    await page.goto("/learn-typing/");

    await expect.poll(() => readTheme(page)).toEqual(dark);
  });

  test.each([
    { stored: "Dark", system: "light", expected: light },
    { stored: "Dark", system: "dark", expected: dark },
    { stored: "light", system: "dark", expected: light },
  ] as const)("a stored $stored on a $system system starts the matching theme", async ({ stored, system, expected }) => {
    const page = await app.newPage({ colorScheme: system });
    await page.goto("/game/");
    await page.evaluate((value) => localStorage.setItem("lumbrasa-theme", value), stored);

    await page.reload();

    await expect.poll(() => readTheme(page)).toEqual(expected);
  });

  test("pages are drawn light before the client decides", async () => {
    const page = await app.newPage({ colorScheme: "dark", scripts: false });

    await page.goto("/game/car/");

    expect(await page.locator("html").getAttribute("data-theme")).toBeNull();
    expect(await page.locator(".theme-toggle").getAttribute("aria-label")).toBe("Switch to dark mode");
    expect(await page.locator(".page-top-bar").evaluate((bar) => getComputedStyle(bar).backgroundColor)).toBe(
      "rgba(255, 255, 255, 0.85)",
    );
  });

  test("the theme is decided before the script that brings the page to life has arrived", async () => {
    const page = await app.newPage({ colorScheme: "dark" });
    let release = () => {};
    const held = new Promise<void>((resolve) => (release = resolve));
    await page.route("**/assets/boot-*.js", async (route) => {
      await held;
      await route.continue();
    });

    const opened = page.goto("/game/");

    await expect.poll(() => page.locator("html").getAttribute("data-theme")).toBe("dark");
    expect(await page.locator("#root").getAttribute("aria-busy")).toBe("true");
    release();
    await opened;
    await expect.poll(() => readTheme(page)).toEqual(dark);
  });
});

describe("frame", () => {
  test("the footer appears on the home screen only", async () => {
    const page = await app.newPage();
    const footers: Record<string, number> = {};

    for (const path of ["/", "/learn-typing/", "/game/", "/learn/", "/game/underwater/"]) {
      await page.goto(path);
      await page.locator(".theme-toggle").waitFor();
      footers[path] = await page.locator(".menu-footer").count();
    }

    expect(footers).toEqual({ "/": 1, "/learn-typing/": 0, "/game/": 0, "/learn/": 0, "/game/underwater/": 0 });
  });

  test("the frame is one window high and the page itself never scrolls", async () => {
    const page = await app.newPage({ viewport: { width: 800, height: 300 } });
    await page.goto("/game/");
    await page.locator(".theme-toggle").waitFor();

    const sizes = await page.evaluate(() => {
      window.scrollTo(0, 500);
      const layout = document.querySelector(".app-layout")!.getBoundingClientRect();
      const toggle = document.querySelector(".theme-toggle")!.getBoundingClientRect();
      return {
        scrolled: window.scrollY,
        layoutHeight: layout.height,
        documentHeight: document.documentElement.scrollHeight,
        toggle: [toggle.width, toggle.height, innerWidth - toggle.right, innerHeight - toggle.bottom],
      };
    });

    expect(sizes).toEqual({ scrolled: 0, layoutHeight: 300, documentHeight: 300, toggle: [44, 44, 16, 16] });
  });
});

describe("page background", () => {
  /** The picture the page covers the window with: its file and its pixels, and how much covering scales it. */
  async function drawnPicture(page: Page) {
    return page.evaluate(async () => {
      const url = /url\("?([^")]+)"?\)/.exec(getComputedStyle(document.body).backgroundImage)?.[1];
      if (url === undefined) return undefined;
      const picture = new Image();
      picture.src = url;
      await picture.decode();
      const scale = Math.max(
        (innerWidth * devicePixelRatio) / picture.naturalWidth,
        (innerHeight * devicePixelRatio) / picture.naturalHeight,
      );
      return { file: new URL(url).pathname, scale };
    });
  }

  // Drawn larger than its pixels the picture blurs; a picture with more pixels than the window shows is
  // decoded and kept whole for nothing, and the default window is where that counts.
  test.each([
    { width: 640, height: 480, density: 1 },
    { width: 901, height: 600, density: 1 },
    { width: 902, height: 600, density: 1 },
    { width: 900, height: 601, density: 1 },
    { width: 1440, height: 959, density: 1 },
    { width: 1441, height: 900, density: 1 },
    { width: 1920, height: 1080, density: 1 },
    { width: 800, height: 600, density: 1.25 },
    { width: 800, height: 600, density: 2 },
  ])("a $width x $height window at $density dppx draws a picture that is never enlarged", async ({ width, height, density }) => {
    const page = await app.newPage({ viewport: { width, height }, deviceScaleFactor: density });
    await page.goto("/");

    const picture = await drawnPicture(page);

    expect(picture?.scale).toBeLessThanOrEqual(1);
  });

  test("the default window draws a picture of its own size, pixel for pixel", async () => {
    const page = await app.newPage({ viewport: { width: 800, height: 600 } });
    await page.goto("/learn/");

    const picture = await drawnPicture(page);

    expect(picture?.scale).toBeCloseTo(1, 2);
  });
});

describe("text size", () => {
  test("the button steps through three growing sizes and back, and the choice survives a reload", async () => {
    const page = await app.newPage({ viewport: { width: 800, height: 600 } });
    await page.goto("/");
    const button = page.locator(".text-size-toggle");
    const shown = () =>
      page.evaluate(() => ({
        stored: localStorage.getItem("lumbrasa-text-size"),
        label: document.querySelector(".text-size-toggle")?.getAttribute("aria-label"),
        titleHeight: Math.round(document.querySelector(".brand-title")!.getBoundingClientRect().height),
      }));
    await expect.poll(shown).toMatchObject({ stored: "normal", label: "Text size normal: switch to large" });
    const normal = (await shown()).titleHeight;

    await button.click();
    await expect.poll(shown).toMatchObject({ stored: "large", label: "Text size large: switch to largest" });
    const large = (await shown()).titleHeight;
    await button.click();
    await expect.poll(shown).toMatchObject({ stored: "largest", label: "Text size largest: switch to normal" });
    const largest = (await shown()).titleHeight;
    await page.reload();
    await expect.poll(shown).toMatchObject({ stored: "largest", titleHeight: largest });
    await button.click();

    await expect.poll(shown).toMatchObject({ stored: "normal", titleHeight: normal });
    expect(normal < large && large < largest).toBe(true);
  });
});
