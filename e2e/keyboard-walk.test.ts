// Every screen walked with Tab and Enter alone: each control is reached and shows a focus ring in both
// themes, typing keys stay with the text while a control has the focus, and Escape leaves a question.
import type { Page } from "playwright-core";
import { afterAll, beforeAll, expect, test } from "vitest";
import { pagePaths } from "../ui/app/routes.tsx";
import { entriesWithMeanings } from "../ui/dictionary/testEntries.ts";
import { startApp, type App } from "./harness.ts";
import { answerDictionary, pressTextKeys, settled } from "./typing.ts";

let app: App;
beforeAll(async () => {
  app = await startApp();
});
afterAll(() => app.close());

const ka = "\u1000"; // u
const kha = "\u1001"; // c
const records = entriesWithMeanings(`${ka}${kha}`, `${kha}${ka}`, `${ka}${ka}${kha}`);

interface FocusStop {
  /** The control's text or label, to tell stops apart in a failure. */
  readonly name: string;
  /** The ring's width in px and whether its colour differs from what lies around the control. */
  readonly ringWidth: number;
  readonly ringSeen: boolean;
}

/** What has the focus now and how its ring is drawn. */
function focusStop(page: Page): Promise<FocusStop | undefined> {
  return page.evaluate(() => {
    const element = document.activeElement;
    if (!(element instanceof HTMLElement) || element === document.body) return undefined;
    // The ring as it stands once a control's eased changes are over (endless pulses go on).
    for (const animation of element.getAnimations()) if (animation instanceof CSSTransition) animation.finish();
    const style = getComputedStyle(element);
    const ringWidth = style.outlineStyle === "none" ? 0 : parseFloat(style.outlineWidth);
    // The ring must not vanish into the page or card it is drawn on.
    let behind: Element | null = element.parentElement;
    let background = "rgba(0, 0, 0, 0)";
    while (behind && /rgba\(.*, 0\)|transparent/.test(background)) {
      background = getComputedStyle(behind).backgroundColor;
      behind = behind.parentElement;
    }
    const name = element.getAttribute("aria-label") ?? element.textContent?.trim().slice(0, 40) ?? element.tagName;
    return { name, ringWidth, ringSeen: style.outlineColor !== background && !/rgba\(.*, 0\)/.test(style.outlineColor) };
  });
}

/** The controls a learner could click: shown, enabled and not taken out of the Tab order. */
function clickableControls(page: Page): Promise<string[]> {
  return page.$$eval("a[href], button, select, textarea, input", (elements) =>
    elements
      .filter((element) => {
        const control = element as HTMLElement;
        const shown = control.getClientRects().length > 0 && getComputedStyle(control).visibility !== "hidden";
        return shown && !control.matches(":disabled") && control.tabIndex >= 0 && !control.classList.contains("visually-hidden");
      })
      .map((element) => element.getAttribute("aria-label") ?? element.textContent?.trim().slice(0, 40) ?? element.tagName),
  );
}

/** Tabs from where the page starts until the focus comes round again; returns each stop on the way. */
async function walkWithTab(page: Page): Promise<FocusStop[]> {
  const stops: FocusStop[] = [];
  for (let press = 0; press < 80; press++) {
    await page.keyboard.press("Tab");
    const stop = await focusStop(page);
    if (stop === undefined) break; // the focus left the page's controls for the browser
    if (stops.length > 0 && stop.name === stops[0]!.name) break;
    stops.push(stop);
  }
  return stops;
}

/** Presses Tab until the control named `name` has the focus. */
async function tabTo(page: Page, name: string | RegExp): Promise<void> {
  for (let press = 0; press < 80; press++) {
    await page.keyboard.press("Tab");
    const stop = await focusStop(page);
    if (stop !== undefined && (typeof name === "string" ? stop.name === name : name.test(stop.name))) return;
  }
  throw new Error(`no control named ${String(name)} is reached with Tab`);
}

test.for(pagePaths)("on %s every control is reached by Tab and shows its focus ring, light and dark", async (path) => {
  const page = await app.newPage({ viewport: { width: 800, height: 600 } });
  await answerDictionary(page, { body: records });
  await page.goto(path);
  await settled(page);
  for (const theme of ["light", "dark"]) {
    if (theme === "dark") {
      // A fresh page, so the walk starts at the top rather than after the theme button.
      await page.evaluate(() => localStorage.setItem("lumbrasa-theme", "dark"));
      await page.reload();
      await settled(page);
      expect(await page.locator("html").getAttribute("data-theme")).toBe("dark");
    }
    const stops = await walkWithTab(page);
    const reached = new Set(stops.map(({ name }) => name));

    expect(stops.filter(({ ringWidth, ringSeen }) => ringWidth < 2 || !ringSeen), `${path} ${theme}: stops without a ring`).toEqual([]);
    expect((await clickableControls(page)).filter((name) => !reached.has(name)), `${path} ${theme}: controls Tab never reaches`).toEqual([]);
  }
});

test("from the home screen to a running round by Tab and Enter alone, and Tab still moves in the round", async () => {
  const page = await app.newPage({ viewport: { width: 800, height: 600 } });
  await answerDictionary(page, { body: records });
  await page.goto("/");

  await tabTo(page, /^Typing Game/);
  await page.keyboard.press("Enter");
  await expect.poll(() => new URL(page.url()).pathname).toBe("/game/");
  await tabTo(page, /^Fruit Ninja Typing/);
  await page.keyboard.press("Enter");
  await expect.poll(() => new URL(page.url()).pathname).toBe("/game/fruit-ninja/");
  await tabTo(page, "Start Game");
  await page.keyboard.press("Enter");
  await expect.poll(() => page.locator(".fn-arena").count()).toBe(1);

  // Tab still moves between the controls in a round; Enter there stays the game's key.
  await tabTo(page, "Games");
  expect(await page.locator(".fn-arena").count()).toBe(1);
});

test("typing keys never press the focused control, during a round or once a text is done", async () => {
  const page = await app.newPage({ viewport: { width: 800, height: 600 } });
  await answerDictionary(page, { body: records });

  await page.goto("/game/fruit-ninja/");
  await page.getByRole("button", { name: "Start Game", exact: true }).click();
  await page.locator(".theme-toggle").focus();
  await page.keyboard.press(" ");
  await page.keyboard.press("q");
  await settled(page);
  expect(await page.locator("html").getAttribute("data-theme")).toBe("light");

  await page.goto("/learn/");
  const text = (await page.getByTestId("exercise-text").textContent())!;
  await pressTextKeys(page, text);
  await expect.poll(() => page.locator(".dict-complete-msg").count()).toBe(1);
  const exercise = await page.locator("#learn-exercise-select").inputValue();
  await page.getByRole("button", { name: "Retry" }).focus();
  await page.keyboard.press(" ");
  await page.locator("#learn-exercise-select").focus();
  await page.keyboard.press("e");
  await settled(page);
  expect(await page.locator(".dict-complete-msg").count()).toBe(1);
  expect(await page.locator("#learn-exercise-select").inputValue()).toBe(exercise);
});

test("Escape leaves the reset question, and the focus goes back to Reset", async () => {
  const page = await app.newPage({ viewport: { width: 800, height: 600 } });
  await page.goto("/progress/");

  await tabTo(page, "Reset");
  await page.keyboard.press("Enter");
  await expect.poll(() => page.getByRole("group", { name: "Confirm reset" }).count()).toBe(1);
  await expect.poll(() => focusStop(page).then((stop) => stop?.name)).toBe("Cancel");
  await page.keyboard.press("Escape");

  await expect.poll(() => page.getByRole("group", { name: "Confirm reset" }).count()).toBe(0);
  await expect.poll(() => focusStop(page).then((stop) => stop?.name)).toBe("Reset");
});
