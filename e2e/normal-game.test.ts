import type { Locator, Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, test } from "vitest";
import { typingRestMs } from "../ui/shell/useTypingRest.ts";
import { startApp, type App } from "./harness.ts";
import { countLiveResources, liveResources } from "./liveResources.ts";
import { answerDictionary, pressTextKeys, settled } from "./typing.ts";
import { entriesWithMeanings } from "../ui/dictionary/testEntries.ts";
import { storeLearnerTexts, type StoredText } from "./learnerTexts.ts";
import { stopClockOncePainted } from "./stoppedClock.ts";

let app: App;
beforeAll(async () => {
  app = await startApp();
});
afterAll(() => app.close());

/** Waits for a state; the machine may be busy, so a state gets a while to arrive. */
const poll = <T>(read: () => Promise<T>) => expect.poll(read, { timeout: 15_000 });

// Two typable texts: after one is completed the other must follow.
const texts = ["\u1000\u1001\u1010", "\u1014\u1015\u1019"];
const records = entriesWithMeanings(...texts);

async function openGame(page: Page): Promise<void> {
  await answerDictionary(page, { body: records });
  await page.goto("/game/normal/");
}

const clockStart = new Date("2026-01-01T00:00:00Z");

/** Opens the game on a stopped clock that only `runFor` moves. */
async function openGameOnFakeClock(page: Page): Promise<void> {
  await page.clock.install({ time: clockStart });
  await openGame(page);
  await stopClockOncePainted(page, { at: new Date(clockStart.getTime() + 600_000) });
}

const chip = (page: Page, label: string) =>
  page.locator(".normal-game-chip", { hasText: label }).locator(".normal-game-chip-value").textContent();
const target = (page: Page) => page.getByTestId("normal-target").textContent();
const roundButton = (page: Page) => page.locator(".normal-game-action");
const toasts = (page: Page) => page.locator(".Toastify__toast");

/** A new page in a running round, with the focus in the text field. */
async function typingInField(): Promise<{ page: Page; field: Locator }> {
  const page = await app.newPage();
  await openGame(page);
  await roundButton(page).click();
  const field = page.locator("#input-box");
  await field.focus();
  return { page, field };
}

test("a completed text scores 10 and raises one toast, and the round ends after 60 seconds", async () => {
  const page = await app.newPage();
  await openGameOnFakeClock(page);
  await poll(() => page.locator(".normal-game-placeholder > p").textContent()).toBe("Ready to test your speed? Hit Start Game!");

  await roundButton(page).click();
  await poll(() => roundButton(page).textContent()).toBe("Running...");
  await poll(() => target(page).then((text) => texts.includes(text ?? ""))).toBe(true);
  const first = (await target(page))!;
  await pressTextKeys(page, first);

  await poll(() => chip(page, "Score")).toBe("10");
  expect(await chip(page, "Completed")).toBe("1");
  await poll(() => toasts(page).count()).toBe(1);
  expect(await toasts(page).textContent()).toBe("Great job! Exercise completed.");
  expect(await toasts(page).getAttribute("class")).toContain("Toastify__toast--success");
  await poll(() => target(page)).toBe(texts.find((text) => text !== first));
  await poll(() => page.locator("#input-box").inputValue()).toBe("");

  await page.clock.runFor(50_000);
  await poll(() => chip(page, "Time")).toBe("10s");
  expect(await page.locator(".normal-game-chip-danger").count()).toBe(1);
  await page.clock.runFor(10_000);
  await poll(() => chip(page, "Time")).toBe("0s");
  await poll(() => roundButton(page).textContent()).toBe("Play Again");
  expect(await page.locator(".normal-game-placeholder > p").textContent()).toBe("Great session! Start a new game to practice more.");
  expect(await page.locator(".normal-game-status").textContent()).toBe("Round finished! Check your results above.");
  expect(await chip(page, "Score")).toBe("10");
});

test("the pulses, the text's progress bar and the time bar hold still while keys come, through a finished text, and go on once keys rest", async () => {
  const page = await app.newPage();
  await openGameOnFakeClock(page);
  await roundButton(page).click();
  await poll(() => target(page).then((text) => texts.includes(text ?? ""))).toBe(true);
  const pulses = () =>
    page.locator(".animate-pulse").evaluateAll((dots) => [...new Set(dots.map((dot) => getComputedStyle(dot).animationPlayState))]);
  await poll(pulses).toEqual(["running"]);
  const timeBarSlides = () => page.getByTestId("time-bar").evaluate((bar) => getComputedStyle(bar).transitionProperty !== "none");
  expect(await timeBarSlides()).toBe(true);

  const first = (await target(page))!;
  await pressTextKeys(page, first);
  await poll(() => target(page)).toBe(texts.find((text) => text !== first));
  // The next text's dot is new, yet keys have not rested: every pulse stays still.
  await poll(() => page.locator(".animate-pulse").count()).toBe(3);
  expect(await pulses()).toEqual(["paused"]);
  // The text's progress bar is set at once as well, and the time bar takes each second's width at once;
  // both ease again with the pulses.
  const barEasing = () => page.locator(".timed-exercise-progress-bar").evaluate((bar) => getComputedStyle(bar).transitionDuration);
  expect(await barEasing()).toBe("0s");
  expect(await timeBarSlides()).toBe(false);

  await page.clock.runFor(typingRestMs);
  await poll(pulses).toEqual(["running"]);
  expect(await barEasing()).toBe("0.3s");
  expect(await timeBarSlides()).toBe(true);
});

test("while keys come a toast comes and goes without its bounce, and still closes after its five seconds", async () => {
  const page = await app.newPage();
  // The page clock stands still, so keys never rest; the toast's own five seconds are not the page clock's.
  await openGameOnFakeClock(page);
  await roundButton(page).click();
  await poll(() => target(page).then((text) => texts.includes(text ?? ""))).toBe(true);
  // Each entrance and exit of a toast with its length, read as it starts.
  await page.evaluate(() => {
    const eases: string[] = [];
    Object.assign(window, { toastEases: eases });
    new MutationObserver((records) => {
      for (const { target: toast } of records) {
        if (!(toast instanceof HTMLElement) || !toast.classList.contains("Toastify--animate")) continue;
        const ease = `${toast.className.includes("exit") ? "exit" : "entrance"} ${getComputedStyle(toast).animationDuration}`;
        if (eases.at(-1) !== ease) eases.push(ease);
      }
    }).observe(document.body, { subtree: true, attributeFilter: ["class"] });
  });
  const eases = () => page.evaluate(() => (window as unknown as { toastEases: string[] }).toastEases);

  await pressTextKeys(page, (await target(page))!);
  await poll(eases).toEqual(["entrance 0.001s"]);
  // Nothing else closes it: no other text is finished, and its close button is left alone.
  await poll(eases).toEqual(["entrance 0.001s", "exit 0.001s"]);
});

test("a text finished while the previous toast is still leaving raises its own toast", async () => {
  const page = await app.newPage();
  await openGame(page);
  await roundButton(page).click();
  await pressTextKeys(page, (await target(page))!);
  await poll(() => toasts(page).count()).toBe(1);
  const first = await toasts(page).elementHandle();

  await poll(() => chip(page, "Completed")).toBe("1");
  await pressTextKeys(page, (await target(page))!);
  await poll(() => chip(page, "Completed")).toBe("2");
  await page.waitForFunction((toast) => !toast?.isConnected, first);
  await poll(() => toasts(page).count()).toBe(1);
  expect(await toasts(page).textContent()).toBe("Great job! Exercise completed.");
});

test("typing keys never press the button or link that has the focus during a round", async () => {
  const page = await app.newPage();
  await openGame(page);
  const field = page.locator("#input-box");
  // The texts are three letters long, so two are typed at most and the text in hand stays.
  let typed = 0;
  const typeNext = async (step = 1) => {
    const text = (await target(page))!;
    if (step > 0) await pressTextKeys(page, text.charAt(typed));
    else await page.keyboard.press("Backspace");
    typed += step;
    await poll(() => field.inputValue()).toBe(text.slice(0, typed));
  };
  await roundButton(page).click();
  await poll(() => roundButton(page).textContent()).toBe("Running...");
  await typeNext();
  await page.keyboard.press("Enter");
  await page.keyboard.press(" ");
  await typeNext();

  await page.getByRole("button", { name: "Clear" }).click();
  await poll(() => field.inputValue()).toBe("");
  typed = 0;
  await typeNext();
  await page.keyboard.press("Enter");
  await page.keyboard.press(" ");
  await typeNext();

  await page.locator("a.back-button").focus();
  await page.keyboard.press("Enter");
  await typeNext(-1);
  expect(page.url()).toContain("/game/normal/");
});

test("a round reaches the progress screen with the speed its texts showed", async () => {
  const page = await app.newPage();
  await openGameOnFakeClock(page);
  await roundButton(page).click();
  const text = (await target(page))!;
  // Three letters, 6 s apart: 3 characters in 12 s, which the text shows as 3 WPM.
  for (const [index, letter] of [...text].entries()) {
    if (index > 0) await page.clock.runFor(6000);
    await pressTextKeys(page, letter);
    if (index < text.length - 1) await poll(() => page.locator("#input-box").inputValue()).toBe(text.slice(0, index + 1));
  }
  await poll(() => chip(page, "Completed")).toBe("1");
  await page.clock.runFor(60_000);
  await poll(() => roundButton(page).textContent()).toBe("Play Again");

  // A page starts its script a frame after it is first drawn; that frame needs a running clock.
  await page.clock.resume();
  await page.goto("/progress/");
  const totalsRow = page.locator(".progress-table tbody tr", { hasText: "Normal game" });
  await poll(() => totalsRow.locator("td").nth(1).textContent()).toBe("3");
});

test("text dropped onto the field is not taken in as typing", async () => {
  const { page, field } = await typingInField();
  const box = (await field.boundingBox())!;
  const at = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  // A drag from another program: the browser's own drag events, carrying "q".
  const browser = await page.context().newCDPSession(page);
  const data = { items: [{ mimeType: "text/plain", data: "q" }], dragOperationsMask: 1 };
  for (const type of ["dragEnter", "dragOver", "drop"] as const) await browser.send("Input.dispatchDragEvent", { type, ...at, data });
  await page.keyboard.insertText("q");

  await poll(() => field.inputValue()).toBe("\u1006");
});

test("the text field and its help line show whole and clear of the theme button in small windows", async () => {
  for (const viewport of [
    { width: 640, height: 480 },
    { width: 800, height: 600 },
  ]) {
    const page = await app.newPage({ viewport });
    await openGame(page);
    await roundButton(page).click();
    await page.locator("#input-box").waitFor();
    const boxes = await page.evaluate(() =>
      [".theme-toggle", "#input-box", ".timed-exercise-help", ".timed-exercise-input-buttons"].map((selector) => {
        const { left, top, right, bottom } = document.querySelector(selector)!.getBoundingClientRect();
        return { left, top, right, bottom };
      }),
    );
    const [toggle, ...typing] = boxes;
    for (const box of typing) {
      expect(box.bottom, `${viewport.width} x ${viewport.height}`).toBeLessThanOrEqual(viewport.height);
      const apart = box.right <= toggle!.left || toggle!.right <= box.left || box.bottom <= toggle!.top || toggle!.bottom <= box.top;
      expect(apart, `${viewport.width} x ${viewport.height}`).toBe(true);
    }
    await page.close();
  }
});

test("pressing the button during a round starts it over without moving the clock's tick", async () => {
  const page = await app.newPage();
  await openGameOnFakeClock(page);
  await roundButton(page).click();
  await pressTextKeys(page, (await target(page))!);
  await poll(() => chip(page, "Score")).toBe("10");

  await page.clock.runFor(1500);
  await poll(() => chip(page, "Time")).toBe("59s");
  await roundButton(page).click();
  await poll(() => chip(page, "Time")).toBe("60s");
  expect(await chip(page, "Score")).toBe("0");
  expect(await chip(page, "Completed")).toBe("0");
  // The tick keeps its phase: half a second later it fires, not a whole second after the press.
  await page.clock.runFor(600);
  await poll(() => chip(page, "Time")).toBe("59s");
});

test("the text field maps only newly entered text and takes what the window keys leave to it", async () => {
  const { page, field } = await typingInField();

  await page.keyboard.insertText("?");
  await poll(() => field.inputValue()).toBe("/");
  await page.keyboard.insertText("q");
  await poll(() => field.inputValue()).toBe("/\u1006");

  await page.keyboard.press("Shift+Y");
  await poll(() => field.inputValue()).toBe("/\u1006\u1069\u1037");
  expect(await page.locator(".timed-exercise-help").textContent()).toBe("Keep typing...");
  expect(await page.getByTestId("normal-figures").textContent()).toContain("0 errors");

  await page.getByRole("button", { name: "Clear" }).click();
  await poll(() => field.inputValue()).toBe("");
  await page.keyboard.press("Shift+Y");
  await page.keyboard.press("q");
  await poll(() => page.locator(".timed-exercise-help").textContent()).toBe("Wrong key - try again");
  expect(await field.getAttribute("aria-invalid")).toBe("true");
  expect(await page.getByTestId("normal-figures").textContent()).toContain("1 errors");
});

test("the text field grows with its text, never scrolling, until it reaches its greatest height", async () => {
  const { page, field } = await typingInField();
  const shape = () =>
    field.evaluate((element) => ({
      height: element.getBoundingClientRect().height,
      hidden: element.scrollHeight - element.clientHeight,
      greatest: parseFloat(getComputedStyle(element).maxHeight),
    }));

  await poll(async () => (await shape()).hidden).toBe(0);
  const empty = await shape();
  await page.keyboard.insertText("q".repeat(60));
  await poll(async () => (await shape()).height).toBeGreaterThan(empty.height);
  expect((await shape()).hidden).toBe(0);

  await page.keyboard.insertText("q".repeat(1000));
  await poll(async () => (await shape()).height).toBe(empty.greatest);
  expect((await shape()).hidden).toBeGreaterThan(0);
});

test("the highlighted piece's underline stays inside the target text, which does not scroll", async () => {
  // A window up to 1080 px high draws the compact target, a higher one the full-size target.
  for (const viewport of [{ width: 800, height: 600 }, { width: 1280, height: 1200 }]) {
    const page = await app.newPage({ viewport });
    await openGame(page);
    await roundButton(page).click();
    const highlight = page.locator(".timed-char-highlight");
    await highlight.waitFor();
    const fit = await page.getByTestId("normal-target").evaluate((paragraph) => ({
      hidden: paragraph.scrollHeight - paragraph.clientHeight,
      below: paragraph.querySelector(".timed-char-highlight")!.getBoundingClientRect().bottom - paragraph.getBoundingClientRect().bottom,
    }));
    expect(fit.hidden, `${viewport.height} px high`).toBe(0);
    expect(fit.below, `${viewport.height} px high`).toBeLessThanOrEqual(0);
    await page.close();
  }
});

test("key chords with Ctrl or Alt are not judged, and the clipboard shortcuts work in the text field", async () => {
  const page = await app.newPage();
  await page.context().grantPermissions(["clipboard-read", "clipboard-write"]);
  // The only text starts with a composite ("o" types its first part) and goes on with a plain letter.
  await answerDictionary(page, { body: [{ word: "w", verb: "n", meaning: "\u1065\u103A\u1000", const: "", source: "test" }] });
  await page.goto("/game/normal/");
  await roundButton(page).click();
  await poll(() => target(page)).toBe("\u1065\u103A\u1000");
  const errors = () => page.getByTestId("normal-figures").locator("span").nth(2).textContent();

  // A composite ahead, then pending after "o".
  await page.keyboard.press("Control+c");
  await page.keyboard.press("Alt+q");
  await page.keyboard.press("o");
  await page.keyboard.press("Control+a");
  await page.keyboard.press("Alt+u");
  await settled(page);
  expect(await errors()).toBe("0 errors");
  expect(await page.locator(".timed-exercise-help").textContent()).toBe("Keep typing...");
  await page.keyboard.press("q");
  await poll(errors).toBe("1 errors");

  await page.getByRole("button", { name: "Clear" }).click();
  const field = page.locator("#input-box");
  await field.focus();
  await page.evaluate(() => navigator.clipboard.writeText("q"));
  await page.keyboard.press("Control+v");
  await poll(() => field.inputValue()).toBe("\u1006");
  await page.keyboard.press("Control+a");
  await page.keyboard.press("Control+x");
  await poll(() => field.inputValue()).toBe("");
  expect(await page.evaluate(() => navigator.clipboard.readText())).toBe("\u1006");
  expect(await errors()).toBe("0 errors");
});

test("leaving the screen in the middle of a round leaves no timer or listener running", async () => {
  const page = await app.newPage();
  await countLiveResources(page);
  await answerDictionary(page, { body: records });
  await page.goto("/game/");
  const before = await liveResources(page);

  await page.locator('a[href="/game/normal/"]').click();
  await roundButton(page).click();
  await pressTextKeys(page, (await target(page))!);
  await poll(() => toasts(page).count()).toBe(1);
  await page.locator("a.back-button").click();

  await poll(() => liveResources(page)).toEqual(before);
});

describe("the learner's own texts", () => {
  const story: StoredText = { id: "story", title: "Story", text: "\u1000\u1001\u1010\u104B \u1014\u1015\u1019", addedAt: 1000 };
  const source = (page: Page) => page.locator(".normal-game-source input:checked").inputValue();

  test("chosen once, stay chosen; each completed text is kept under its title on the progress screen", async () => {
    const page = await app.newPage();
    await storeLearnerTexts(page, [story]);
    await openGame(page);
    await page.locator(".normal-game-source-option", { hasText: "My texts" }).click();
    await page.reload();
    await poll(() => source(page)).toBe("mine");

    await roundButton(page).click();
    const first = (await target(page))!;
    expect(["\u1000\u1001\u1010\u104B", "\u1014\u1015\u1019"]).toContain(first);
    await pressTextKeys(page, first);
    await poll(() => chip(page, "Completed")).toBe("1");
    await poll(() => target(page)).not.toBe(first);

    await page.goto("/progress/");
    const cells = page.getByTestId("progress-learner-texts").locator("tbody tr").locator("th, td");
    await poll(() => cells.allTextContents()).toEqual(["Story", "1 of 2", expect.stringMatching(/^\d+(\.\d)?$/), "100%"]);
  });

  test("with none saved, there is nothing to start and the game leads to My Texts", async () => {
    const page = await app.newPage();
    await openGame(page);
    await page.locator(".normal-game-source-option", { hasText: "My texts" }).click();

    await poll(() => roundButton(page).isDisabled()).toBe(true);
    await page.getByRole("link", { name: "Add a text on My Texts" }).click();
    await expect.poll(() => new URL(page.url()).pathname).toBe("/my-texts/");
  });
});
