// Every screen at the window sizes a learner may use: nothing in a top bar covers anything, the keyboard is
// whole and uncovered, and judging a key or finishing a text moves nothing.
import type { Locator, Page } from "playwright-core";
import { afterAll, beforeAll, expect, test } from "vitest";
import { startApp, type App } from "./harness.ts";
import { answerDictionary, pressTextKeys } from "./typing.ts";

let app: App;
beforeAll(async () => {
  app = await startApp();
});
afterAll(() => app.close());

const kaWithI = "\u1000\u102D"; // typed "u" then "d"
// As many records as the shipped dictionary has typable ones, so the practice counter has four digits.
const records = Array.from({ length: 4572 }, (_, index) => ({
  word: `w${index}`,
  verb: "n",
  meaning: kaWithI,
  const: "",
  source: "test",
}));

interface Box {
  readonly left: number;
  readonly top: number;
  readonly right: number;
  readonly bottom: number;
}

/** Window sizes, and at the default size each larger text size; the largest in the dark theme too. */
const windowSizes = [
  { width: 640, height: 480, textSize: "normal", theme: "light" },
  { width: 700, height: 480, textSize: "normal", theme: "light" },
  { width: 800, height: 600, textSize: "normal", theme: "light" },
  { width: 800, height: 600, textSize: "large", theme: "light" },
  { width: 800, height: 600, textSize: "largest", theme: "light" },
  { width: 800, height: 600, textSize: "largest", theme: "dark" },
  { width: 1024, height: 768, textSize: "normal", theme: "light" },
  { width: 1280, height: 900, textSize: "normal", theme: "light" },
] as const;

type WindowSetting = (typeof windowSizes)[number];

/** How much each text size enlarges the interface, as the learner sees it. */
const textScales = { normal: 1, large: 1.125, largest: 1.2 } as const;

/** The window as the screens lay it out: a larger text size leaves them fewer of their own pixels. */
const laidOutSize = (setting: WindowSetting) => ({
  width: setting.width / textScales[setting.textSize],
  height: setting.height / textScales[setting.textSize],
});

/** A page of the window's size, with its text size and theme chosen as a learner's earlier choice. */
async function openWindow(setting: WindowSetting): Promise<Page> {
  const page = await app.newPage({ viewport: { width: setting.width, height: setting.height } });
  await page.addInitScript(({ textSize, theme }) => {
    localStorage.setItem("lumbrasa-text-size", textSize);
    localStorage.setItem("lumbrasa-theme", theme);
  }, setting);
  return page;
}

/** The buttons that float over every screen: text size and theme. */
const floatingButtons = [".theme-toggle", ".text-size-toggle"];

const intersects = (a: Box, b: Box) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

function box(page: Page, selector: string): Promise<Box> {
  return page.locator(selector).first().evaluate((element) => {
    const { left, top, right, bottom } = element.getBoundingClientRect();
    return { left, top, right, bottom };
  });
}

/** The visible pieces of the top bar: back link, heading, and each control or control card. */
function topBarPieces(page: Page): Promise<{ name: string; box: Box; lines: number }[]> {
  return page.evaluate(() => {
    const pieces = [
      ...document.querySelectorAll(".page-top-lead > *"),
      ...document.querySelectorAll(".page-top-controls > * > *, .page-top-controls > .dict-nav-card > *"),
    ].filter((element) => element.getClientRects().length > 0 && !element.classList.contains("visually-hidden"));
    return pieces.map((element) => {
      const { left, top, right, bottom } = element.getBoundingClientRect();
      const range = document.createRange();
      range.selectNodeContents(element);
      const lineTops = new Set([...range.getClientRects()].filter((rect) => rect.width > 0).map((rect) => Math.round(rect.top)));
      return { name: element.className || element.tagName, box: { left, top, right, bottom }, lines: lineTops.size };
    });
  });
}

async function expectTopBarClear(page: Page, size: WindowSetting) {
  const { width } = size;
  const pieces = await topBarPieces(page);
  expect(pieces.length).toBeGreaterThan(1);
  for (const [index, piece] of pieces.entries()) {
    expect(piece.box.right, `${piece.name} ends inside the window`).toBeLessThanOrEqual(width);
    for (const other of pieces.slice(index + 1)) {
      expect(intersects(piece.box, other.box), `${piece.name} and ${other.name} overlap`).toBe(false);
    }
  }
  if (laidOutSize(size).width >= 800) {
    for (const piece of pieces.filter(({ name }) => /back-button|page-top-title/.test(name))) {
      expect(piece.lines, `${piece.name} stays on one line`).toBe(1);
    }
  }
}

/** Where an element is laid out, leaving aside transforms such as the card's shake after a wrong key. */
function layoutBox(page: Page, selector: string): Promise<Box> {
  return page.locator(selector).first().evaluate((element: HTMLElement) => {
    let [left, top] = [0, 0];
    for (let at: HTMLElement | null = element; at; at = at.offsetParent as HTMLElement | null) {
      left += at.offsetLeft;
      top += at.offsetTop;
    }
    return { left, top, right: left + element.offsetWidth, bottom: top + element.offsetHeight };
  });
}

/** Where the card and the keyboard stand, to compare between the states of a text. */
async function typingLayout(page: Page, card: string) {
  return { card: await layoutBox(page, card), keyboard: await layoutBox(page, "[data-testid=scaled-keyboard]") };
}

async function expectKeyboardWholeAndUncovered(page: Page, size: WindowSetting) {
  const keyboard = await box(page, ".osk-keyboard");
  expect(keyboard.bottom).toBeLessThanOrEqual(size.height);
  expect(keyboard.right).toBeLessThanOrEqual(size.width);
  for (const button of floatingButtons) expect(intersects(keyboard, await box(page, button)), `${button} covers the keyboard`).toBe(false);
  // No empty band: the box the keyboard is drawn in ends where its bottom row's frame does, once the
  // keyboard has been scaled to the space it was given (a frame after that space changed).
  const band = async () => Math.abs((await box(page, "[data-testid=scaled-keyboard]")).bottom - (await box(page, ".osk-keyboard")).bottom);
  await expect.poll(band).toBeLessThanOrEqual(1);
  const laidOut = laidOutSize(size);
  if (laidOut.width >= 800 && laidOut.height >= 600) {
    // Readable legends at the default window size and above.
    expect(keyboard.right - keyboard.left).toBeGreaterThanOrEqual(0.85 * 688);
  }
}

async function checkTypingStates(page: Page, size: WindowSetting, card: string) {
  const cardClass = () => page.locator(card).getAttribute("class");
  const idle = await typingLayout(page, card);
  await expectKeyboardWholeAndUncovered(page, size);

  await page.keyboard.press("q");
  await expect.poll(cardClass).toContain("dict-word-card-error");
  expect(await typingLayout(page, card)).toEqual(idle);

  await pressTextKeys(page, kaWithI);
  await expect.poll(cardClass).toContain("dict-word-card-done");
  expect(await typingLayout(page, card)).toEqual(idle);
  await expectKeyboardWholeAndUncovered(page, size);
}

async function checkMenu(page: Page, path: string, size: WindowSetting) {
  await page.goto(path);
  const cards = page.locator("a.menu-card");
  await cards.first().waitFor();
  const buttons = await Promise.all(floatingButtons.map((button) => box(page, button)));
  for (const card of [cards.first(), cards.last()]) {
    await card.scrollIntoViewIfNeeded();
    const shown = await card.evaluate((element) => {
      const { left, top, right, bottom } = element.getBoundingClientRect();
      return { left, top, right, bottom };
    });
    expect(shown.top, `${path}: a card can be scrolled fully into view`).toBeGreaterThanOrEqual(0);
    expect(shown.bottom).toBeLessThanOrEqual(size.height);
    expect(buttons.some((button) => intersects(shown, button)), `${path}: a floating button covers a card`).toBe(false);
  }
  if (path !== "/") await expectTopBarClear(page, size);
  else expect(intersects(await box(page, ".menu-cards"), await box(page, ".menu-footer"))).toBe(false);
}

test.each(windowSizes)("at $width x $height with $textSize text ($theme) every screen fits", async (size) => {
  const page = await openWindow(size);
  await page.addInitScript(() => {
    Math.random = () => 0.99999; // Random goes to the last word: a four-digit counter
  });
  await answerDictionary(page, { body: records });

  await page.goto("/learn/");
  await expect.poll(() => page.locator("#learn-exercise-select option").count(), { timeout: 20_000 }).toBe(6);
  await page.selectOption("#learn-exercise-select", "5");
  await expect.poll(() => page.getByTestId("exercise-text").textContent()).toBe(kaWithI);
  await expectTopBarClear(page, size);
  await checkTypingStates(page, size, "[data-testid=exercise-card]");

  await page.goto("/dictionary/learn/");
  if (size.width >= 640) {
    await page.getByRole("button", { name: "Random", exact: true }).click();
    await expect.poll(() => page.getByTestId("practice-counter").textContent(), { timeout: 20_000 }).toBe("4572 / 4572|Done: 0");
  }
  await page.getByTestId("practice-card").waitFor();
  await expectTopBarClear(page, size);
  await checkTypingStates(page, size, "[data-testid=practice-card]");

  for (const menu of ["/", "/learn-typing/", "/game/"]) await checkMenu(page, menu, size);

  await page.evaluate((texts) => localStorage.setItem("lumbrasa-texts", texts), learnerTexts);
  await page.goto("/my-texts/");
  await expect.poll(() => page.getByTestId("learner-text").count()).toBe(learnerTextTitles.length);
  for (const scrolled of ["at the start", "to the end"] as const) {
    expect(await coveredByFloatingButtons(page, scrolled), `My Texts scrolled ${scrolled}`).toEqual([]);
  }
  // What a card at the end of the list leads to is in sight of it: the undo of its deletion, its editor.
  const [last, lastButOne] = [learnerTextTitles.at(-1)!, learnerTextTitles.at(-2)!];
  await page.getByRole("button", { name: `Delete ${last}` }).click();
  await page.getByRole("button", { name: "Yes, delete" }).click();
  await expect.poll(() => inSight(page.getByRole("button", { name: `Undo deleting ${last}` })), { message: "the undo" }).toBe(true);
  await page.getByRole("button", { name: `Edit ${lastButOne}` }).click();
  await expect.poll(() => inSight(page.getByRole("heading", { name: "Edit the text" })), { message: "the editor" }).toBe(true);
  expect(await inSight(page.getByRole("textbox", { name: /Karen text/ }))).toBe(true);
  await page.getByRole("button", { name: "Cancel" }).click();

  await page.getByRole("button", { name: "Add a text" }).click();
  await expect.poll(() => inSight(page.getByRole("heading", { name: "Add a text" })), { message: "the new text's editor" }).toBe(true);
  await page.getByRole("textbox", { name: /Karen text/ }).fill(`${kaWithI}\u103A`);
  await page.getByTestId("text-check").waitFor();
  await expectTopBarClear(page, size);
  expect(await coveredByFloatingButtons(page)).toEqual([]);
  const legend = await legendInk(page.getByTestId("text-untypable").locator("kbd"));
  expect(legend.ink, "the insert key's legend can be read").toBeGreaterThanOrEqual(0.75 * legend.textSize);
}, 240_000);

/** Whether the learner sees the element: inside the window, below the top bar, and not covered at its centre. */
function inSight(locator: Locator): Promise<boolean> {
  return locator.evaluate((element) => {
    const { left, top, right, bottom } = element.getBoundingClientRect();
    const bar = document.querySelector(".page-top-bar")!.getBoundingClientRect();
    const atCentre = document.elementFromPoint((left + right) / 2, (top + bottom) / 2);
    const inWindow = left >= 0 && right <= innerWidth && top >= bar.bottom && bottom <= innerHeight;
    return inWindow && atCentre !== null && element.contains(atCentre);
  });
}

/** How wide a key cap's legend is inked, and the size of the text the cap stands in. */
function legendInk(keyCap: Locator): Promise<{ ink: number; textSize: number }> {
  return keyCap.evaluate((element) => {
    const { fontStyle, fontWeight, fontSize, fontFamily } = getComputedStyle(element);
    const context = document.createElement("canvas").getContext("2d")!;
    context.font = `${fontStyle} ${fontWeight} ${fontSize} ${fontFamily}`;
    const drawn = context.measureText(element.textContent!);
    return { ink: drawn.actualBoundingBoxLeft + drawn.actualBoundingBoxRight, textSize: parseFloat(getComputedStyle(element.parentElement!).fontSize) };
  });
}

// Saved texts enough to scroll in every window, the first with a title too long for one line.
const learnerTextTitles = ["A title long enough to wrap in a narrow window, as a school reader's may", "Song", "Letter", "Poem", "Story", "Note"];
const learnerTexts = JSON.stringify({
  version: 1,
  texts: learnerTextTitles.map((title, index) => ({
    id: `t${index}`,
    title,
    text: `${kaWithI} ${kaWithI}\u104B`.repeat(index + 1),
    addedAt: 1_700_000_000_000 - index,
    changedAt: 1_700_000_000_000 - index,
  })),
  removed: [],
});

/**
 * What the floating buttons cover: every element under their discs that paints something (a background,
 * a border, a picture or text of its own), leaving aside the page frame it floats over. Scrolling areas are
 * scrolled to their end first, so content that can be scrolled clear of the button counts as clear; or
 * left at their start, as a screen is first shown, for a screen whose cards must never pass beneath.
 */
function coveredByFloatingButtons(page: Page, scrolled: "to the end" | "at the start" = "to the end"): Promise<string[]> {
  return page.evaluate(({ buttons, toEnd }) => {
    for (const element of document.querySelectorAll<HTMLElement>(".app-content *")) {
      if (/(auto|scroll)/.test(getComputedStyle(element).overflowY)) element.scrollTop = toEnd ? element.scrollHeight : 0;
    }
    const frame = new Set(["HTML", "BODY"]);
    const frameClasses = ["app-layout", "app-content", "screen-page", "page-body"];
    const inside = (rect: DOMRect, x: number, y: number) => x >= rect.left && x <= rect.right && y >= rect.top && y <= rect.bottom;
    const paints = (element: Element, x: number, y: number) => {
      const style = getComputedStyle(element);
      const ownText = [...element.childNodes].some((node) => {
        if (node.nodeType !== Node.TEXT_NODE || node.textContent!.trim() === "") return false;
        const range = document.createRange();
        range.selectNodeContents(node);
        return [...range.getClientRects()].some((rect) => inside(rect, x, y));
      });
      return (
        ownText ||
        element instanceof SVGElement ||
        element instanceof HTMLImageElement ||
        style.backgroundImage !== "none" ||
        !/rgba\(.*, 0\)|transparent/.test(style.backgroundColor) ||
        ["top", "right", "bottom", "left"].some((side) => parseFloat(style.getPropertyValue(`border-${side}-width`)) > 0)
      );
    };
    const covered = new Set<string>();
    for (const toggle of buttons.map((selector) => document.querySelector(selector)!)) {
      const { left, top, width } = toggle.getBoundingClientRect();
      const radius = width / 2;
      for (let dx = -radius; dx <= radius; dx += 4) {
        for (let dy = -radius; dy <= radius; dy += 4) {
          if (dx * dx + dy * dy > radius * radius) continue;
          const [x, y] = [left + radius + dx, top + radius + dy];
          for (const element of document.elementsFromPoint(x, y)) {
            if (toggle.contains(element) || frame.has(element.tagName)) continue;
            if (frameClasses.some((name) => element.classList.contains(name))) continue;
            if (element.closest(".app-content") && paints(element, x, y)) covered.add(String(element.getAttribute("class") ?? element.tagName));
          }
        }
      }
    }
    return [...covered];
  }, { buttons: floatingButtons, toEnd: scrolled === "to the end" });
}

/** The figures of a game's statistics whose content does not fit their box. */
function cutOffFigures(page: Page): Promise<string[]> {
  return page.$$eval(".stat-value", (values) =>
    values.filter((value) => value.scrollWidth > value.clientWidth + 1).map((value) => value.textContent ?? ""),
  );
}

const games = [
  { path: "/game/normal/", start: "Start Game" },
  { path: "/game/dictionary/", start: "Start Game" },
  { path: "/game/fruit-ninja/", start: "Start Game" },
  { path: "/game/car/", start: "Start Race" },
  { path: "/game/bird/", start: "Start Bird Typing" },
  { path: "/game/underwater/", start: "Start Sea Animal Typing" },
];

test.each(windowSizes)("at $width x $height with $textSize text ($theme) the floating buttons cover nothing of a game, from menu to result", async (size) => {
  const page = await openWindow(size);
  await page.clock.install();
  await answerDictionary(page, { body: records });
  for (const { path, start } of games) {
    await page.goto(path);
    const startButton = page.getByRole("button", { name: start });
    await expect.poll(() => startButton.isEnabled(), { timeout: 20_000 }).toBe(true);
    expect.soft(await coveredByFloatingButtons(page), `${path} menu`).toEqual([]);

    await startButton.click();
    // Past the racing game's countdown, with targets on every field.
    await page.clock.runFor(4_000);
    expect.soft(await coveredByFloatingButtons(page), `${path} playing`).toEqual([]);
    expect.soft(await cutOffFigures(page), `${path} playing`).toEqual([]);

    await page.clock.runFor(100_000);
    await page.getByRole("button", { name: /Play Again|Race Again/ }).waitFor();
    expect.soft(await coveredByFloatingButtons(page), `${path} result`).toEqual([]);
  }
}, 240_000);
