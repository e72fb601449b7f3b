import type { Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, test } from "vitest";
import { builtinLessons } from "../ui/lessons/builtinLessons.ts";
import { typingRestMs } from "../ui/shell/useTypingRest.ts";
import { startApp, type App } from "./harness.ts";
import { answerDictionary, litKeys, pressLayoutKeys, pressTextKeys, pressWithCapsLock, settled } from "./typing.ts";
import { entriesWithMeanings } from "../ui/dictionary/testEntries.ts";
import { storeLearnerTexts, type StoredText } from "./learnerTexts.ts";

let app: App;
beforeAll(async () => {
  app = await startApp();
});
afterAll(() => app.close());

const ka = "\u1000";
const khaWithAnusvara = "\u1001\u1036"; // one cluster, typed "c" then Shift+H

/** The lesson screen on its built-in lessons: the dictionary request fails. */
async function openBuiltinLessons(): Promise<Page> {
  const page = await app.newPage();
  await answerDictionary(page, { status: 404, text: "missing" });
  await page.goto("/learn/");
  await expect.poll(() => exerciseText(page)).toBe(builtinLessons.beginner[0]);
  return page;
}

const card = (page: Page) => page.getByTestId("exercise-card");
const characterClasses = (page: Page) =>
  page.getByTestId("exercise-text").locator("span").evaluateAll((spans) => spans.map((span) => span.className));
const progressBadge = (page: Page) => page.locator(".lesson-progress-badge").textContent();
const exerciseText = (page: Page) => page.getByTestId("exercise-text").textContent();
const errorShown = (page: Page) => page.locator(".dict-error-msg").count();

describe("typing an exercise", () => {
  test("a built-in beginner exercise is typed to completion, then Enter goes to the next one", async () => {
    const page = await openBuiltinLessons();
    const text = builtinLessons.beginner[0]!;

    await pressTextKeys(page, text);

    await expect.poll(() => card(page).getAttribute("class")).toContain("dict-word-card-done");
    await expect.poll(() => page.locator(".dict-complete-msg").textContent()).toBe("Well done! Press Enter or Esc for next exercise.");
    await expect.poll(() => progressBadge(page)).toBe("100%");
    await expect.poll(() => litKeys(page)).toEqual([]);
    await expect.poll(() => characterClasses(page)).toEqual(Array.from(text, () => "dict-char-correct"));

    await page.keyboard.press("a"); // ignored once complete
    await page.keyboard.press("Enter");

    await expect.poll(() => page.locator("#learn-exercise-select").inputValue()).toBe("1");
    await expect.poll(() => progressBadge(page)).toBe("0%");
    await expect.poll(() => exerciseText(page)).toBe(builtinLessons.beginner[1]);
  });

  test("a wrong key shows the error until the next accepted key", async () => {
    const page = await openBuiltinLessons();

    await page.keyboard.press("q");
    await expect.poll(() => page.locator(".dict-error-msg").textContent()).toBe("Wrong key - try again");
    await expect.poll(() => card(page).getAttribute("class")).toContain("dict-word-card-error");

    await page.keyboard.press("u");
    await expect.poll(() => errorShown(page)).toBe(0);
    await expect.poll(async () => (await characterClasses(page)).slice(0, 2)).toEqual(["dict-char-correct", "dict-char-current"]);
    await expect.poll(() => progressBadge(page)).toBe(`${Math.round((1 / builtinLessons.beginner[0]!.length) * 100)}%`);
  });

  test("Enter before completion and Caps Lock are wrong keys, Tab and Shift are not judged", async () => {
    const page = await openBuiltinLessons();

    await page.keyboard.press("Tab");
    await page.keyboard.press("Shift");
    await settled(page);
    expect(await errorShown(page)).toBe(0);
    await page.keyboard.press("Enter");
    await expect.poll(() => errorShown(page)).toBe(1);
    await page.keyboard.press("Backspace");
    await expect.poll(() => errorShown(page)).toBe(0);
    await page.keyboard.press("CapsLock");
    await expect.poll(() => errorShown(page)).toBe(1);
  });

  test("Backspace removes a whole cluster", async () => {
    const page = await openBuiltinLessons();
    await page.selectOption("#learn-exercise-select", "3");
    await expect.poll(() => exerciseText(page)).toMatch(new RegExp(`^${khaWithAnusvara}`));

    await pressTextKeys(page, khaWithAnusvara);
    await expect.poll(async () => (await characterClasses(page))[2]).toBe("dict-char-current");
    await page.keyboard.press("Backspace");

    await expect.poll(async () => (await characterClasses(page))[0]).toBe("dict-char-current");
  });

  test("the keyboard lights the next key and, for the Shift layer, the Shift of the other hand", async () => {
    const page = await openBuiltinLessons();
    await page.selectOption("#learn-exercise-select", "3");

    await expect.poll(() => litKeys(page)).toEqual(["c"]);
    await page.keyboard.press("c");
    await expect.poll(async () => (await litKeys(page)).sort()).toEqual(["ShiftLeft", "h"]);
  });

  test("while keys come the keys light and the progress bar moves at once, and ease again once keys rest", async () => {
    const page = await app.newPage();
    await page.clock.install();
    await answerDictionary(page, { status: 404, text: "missing" });
    await page.goto("/learn/");
    await expect.poll(() => exerciseText(page)).toBe(builtinLessons.beginner[0]);
    const easing = () =>
      page
        .locator(".osk-key, .lesson-progress-fill")
        .evaluateAll((parts) => [...new Set(parts.map((part) => getComputedStyle(part).transitionDuration))]);
    await expect.poll(easing).toEqual(["0.1s"]);
    // Keys rest only when the test lets time pass.
    await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 1000);

    await page.keyboard.press("u");
    await expect.poll(async () => (await characterClasses(page))[0]).toBe("dict-char-correct");
    expect(await easing()).toEqual(["0s"]);

    await page.clock.runFor(typingRestMs);
    await expect.poll(easing).toEqual(["0.1s"]);
  });
});

describe("layout", () => {
  test.each([
    { width: 639, textSize: "18px", progressShown: false },
    { width: 640, textSize: "21px", progressShown: true },
  ])("at $width px wide the text is $textSize and the progress panel shown: $progressShown", async ({ width, textSize, progressShown }) => {
    const page = await app.newPage({ viewport: { width, height: 800 } });
    await answerDictionary(page, { status: 404, text: "missing" });
    await page.goto("/learn/");

    await expect.poll(() => page.getByTestId("exercise-text").evaluate((text) => getComputedStyle(text).fontSize)).toBe(textSize);
    await expect.poll(() => page.getByTestId("lesson-progress").isVisible()).toBe(progressShown);
  });

  test("in the dark theme the progress panel is drawn dark, its figures light", async () => {
    const page = await app.newPage({ viewport: { width: 800, height: 600 } });
    await page.addInitScript(() => localStorage.setItem("lumbrasa-theme", "dark"));
    await answerDictionary(page, { status: 404, text: "missing" });
    await page.goto("/learn/");
    await page.getByTestId("exercise-text").waitFor();

    const lightness = (selector: string, property: "backgroundColor" | "color") =>
      page.locator(selector).evaluate((element, property) => {
        const [red, green, blue] = getComputedStyle(element)[property].match(/\d+(\.\d+)?/g)!.map(Number);
        return (Math.max(red!, green!, blue!) + Math.min(red!, green!, blue!)) / 2 / 255;
      }, property);
    expect(await lightness(".lesson-progress", "backgroundColor")).toBeLessThan(0.3);
    expect(await lightness(".lesson-progress-track", "backgroundColor")).toBeLessThan(0.3);
    expect(await lightness(".lesson-progress-label", "color")).toBeGreaterThan(0.5);
    expect(await lightness(".lesson-progress-badge", "color")).toBeGreaterThan(0.5);
  });
});

describe("choosing what to type", () => {
  test("the top bar stays in place when a finished exercise gets its check mark", async () => {
    const page = await app.newPage({ viewport: { width: 800, height: 600 } });
    await answerDictionary(page, { body: entriesWithMeanings("\u1000\u1001") });
    await page.goto("/learn/");
    await expect.poll(() => page.locator("#learn-exercise-select option").count()).toBe(6);
    await page.selectOption("#learn-exercise-select", "5");
    await expect.poll(() => exerciseText(page)).toBe("\u1000\u1001");
    const places = () =>
      page.$$eval(".page-top-bar select, .page-top-bar button, .lesson-progress", (elements) =>
        elements.map((element) => {
          const { left, top, width } = element.getBoundingClientRect();
          return `${Math.round(left)},${Math.round(top)},${Math.round(width)}`;
        }),
      );
    const before = await places();

    await pressTextKeys(page, "\u1000\u1001");
    await expect.poll(() => page.locator("#learn-exercise-select option:checked").textContent()).toBe("Exercise 6 \u2713");

    expect(await places()).toEqual(before);
  });

  test("the level selector lists the level's exercises and starts at the first", async () => {
    const page = await openBuiltinLessons();
    await page.keyboard.press("u");

    await page.selectOption("#learn-level-select", "intermediate");

    await expect.poll(() => page.locator("#learn-exercise-select option").allTextContents()).toEqual([
      "Exercise 1",
      "Exercise 2",
      "Exercise 3",
      "Exercise 4",
    ]);
    await expect.poll(() => exerciseText(page)).toBe(builtinLessons.intermediate[0]);
    await expect.poll(() => progressBadge(page)).toBe("0%");
  });

  test("Retry starts the same exercise again from nothing", async () => {
    const page = await openBuiltinLessons();
    await pressTextKeys(page, ka);
    await expect.poll(async () => (await characterClasses(page))[0]).toBe("dict-char-correct");

    await page.getByRole("button", { name: "Retry" }).click();

    await expect.poll(async () => (await characterClasses(page))[0]).toBe("dict-char-current");
    await expect.poll(() => progressBadge(page)).toBe("0%");
  });

  test("keys typed while the Retry button has focus belong to the exercise", async () => {
    const page = await openBuiltinLessons();
    await page.getByRole("button", { name: "Retry" }).focus();

    await page.keyboard.press("u");
    await page.keyboard.press("Space");

    await expect
      .poll(async () => (await characterClasses(page)).slice(0, 3))
      .toEqual(["dict-char-correct", "dict-char-correct", "dict-char-current"]);
  });

  test("a dictionary that arrives replaces the lessons and restarts the level at exercise 1", async () => {
    const page = await app.newPage();
    const words = ["\u1000\u102D", "\u101D\u106D", "\u1001 \u1000"];
    await answerDictionary(page, {
      body: entriesWithMeanings(...words),
    });
    await page.goto("/learn/");

    await expect.poll(() => page.locator("#learn-exercise-select option").count()).toBe(5 + words.length);
    await expect.poll(() => page.locator("#learn-exercise-select").inputValue()).toBe("0");
    await page.selectOption("#learn-exercise-select", "5");
    await expect.poll(() => exerciseText(page)).toBe(words[0]);
  });
});

describe("Caps Lock", () => {
  test("while it is on a notice says so, and the keys are judged as before", async () => {
    const page = await openBuiltinLessons();
    const notice = page.getByTestId("caps-lock-notice");

    await pressWithCapsLock(page, "CapsLock", true);
    await expect.poll(() => notice.textContent()).toBe("Caps Lock is on: letter keys type their Shift layer");
    await expect.poll(() => errorShown(page)).toBe(1);
    await pressWithCapsLock(page, "U", true); // the Shift layer of the lit key: wrong
    await settled(page);
    expect(await errorShown(page)).toBe(1);
    expect((await characterClasses(page))[0]).toBe("dict-char-current");

    await pressWithCapsLock(page, "CapsLock", false);
    await expect.poll(() => notice.count()).toBe(0);
    await pressWithCapsLock(page, "u", false);
    await expect.poll(() => errorShown(page)).toBe(0);
  });
});

describe("the first text", () => {
  test("waits for the dictionary: no text shows while it loads, and keys pressed then change nothing", async () => {
    const page = await app.newPage();
    let answer: (() => Promise<void>) | undefined;
    const requested = new Promise<void>((resolve) => {
      void page.route("**/englishtopwo.json", (route) => {
        answer = () => route.fulfill({ status: 200, contentType: "application/json", body: JSON.stringify(entriesWithMeanings("\u1000\u102D")) });
        resolve();
      });
    });
    await page.goto("/learn/");
    await requested;

    await expect.poll(() => page.locator(".lesson-loading").textContent()).toBe("Loading lessons...");
    await page.keyboard.press("u");
    await settled(page);
    expect(await page.getByTestId("exercise-text").count()).toBe(0);

    await answer!();
    // The first derived exercise is the home-row drill, and nothing typed before it counts.
    await expect.poll(() => exerciseText(page)).toBe("\u1060 \u103C \u102D \u102F \u103B \u1030 \u1066 \u1038 \u102B \u1037");
    expect(await page.locator(".lesson-loading").count()).toBe(0);
    expect((await characterClasses(page))[0]).toBe("dict-char-current");
    await page.keyboard.press("f");
    await expect.poll(async () => (await characterClasses(page))[0]).toBe("dict-char-correct");
  });
});

describe("what the learner's progress keeps", () => {
  test("a text typed by following the lit keys is recorded under those keys, and a wrong key under the lit one", async () => {
    const page = await app.newPage();
    const phaJaI = "\u1016\u103B\u102D\u1069\u1037"; // the grave accent key's whole output
    await answerDictionary(page, { body: entriesWithMeanings(phaJaI) });
    await page.goto("/learn/");
    await expect.poll(() => page.locator("#learn-exercise-select option").count()).toBe(6);
    await page.selectOption("#learn-exercise-select", "5");
    await expect.poll(() => exerciseText(page)).toBe(phaJaI);

    await page.keyboard.press("q"); // wrong where z is lit
    // The keys lit one after another, each pressed as soon as it lights.
    for (const { lit, keyValue } of [
      { lit: ["z"], keyValue: "z" },
      { lit: ["s"], keyValue: "s" },
      { lit: ["d"], keyValue: "d" },
      { lit: ["ShiftRight", "q"], keyValue: "Q" },
      { lit: ["h"], keyValue: "h" },
    ]) {
      await expect.poll(async () => (await litKeys(page)).sort()).toEqual(lit);
      if (keyValue === "Q") await page.keyboard.down("Shift");
      await page.keyboard.press(keyValue);
      if (keyValue === "Q") await page.keyboard.up("Shift");
    }
    await expect.poll(() => card(page).getAttribute("class")).toContain("dict-word-card-done");

    await page.click("a.back-button");
    await page.click("a.menu-card-violet");
    const heatTitle = (key: string) => page.getByTestId("progress-heat-map").locator(`[data-key="${key}"]`).getAttribute("title");
    await expect.poll(() => heatTitle("z")).toContain("\u1016: 1 wrong of 2");
    await expect.poll(() => heatTitle("q")).toContain("\u1069: 0 wrong of 1"); // Shift+Q, the upper half
    await expect.poll(() => heatTitle("`")).toBe("\u103D\u1037: not typed yet; " + phaJaI + ": not typed yet");
    await expect.poll(() => heatTitle("y")).toContain("\u1069\u1037: not typed yet");
  });
});

describe("fit and finish", () => {
  const insertHint = (page: Page) => () => page.getByTestId("typing-message").textContent();

  test("a built-in exercise is finished with the layout's keys alone: the Right Arrow inserts what no key types", async () => {
    const page = await openBuiltinLessons();
    const text = builtinLessons.beginner[0]!;

    await pressLayoutKeys(page, text, insertHint(page));

    await expect.poll(() => card(page).getAttribute("class")).toContain("dict-word-card-done");
    await expect.poll(() => progressBadge(page)).toBe("100%");
  });

  test("the Right Arrow is a wrong key where a key types the next character", async () => {
    const page = await openBuiltinLessons();

    await page.keyboard.press("ArrowRight");

    await expect.poll(() => page.locator(".dict-error-msg").textContent()).toBe("Wrong key - try again");
    expect((await characterClasses(page))[0]).toBe("dict-char-current");
  });

  test("the last exercise of a level, once done, says what to do instead of Enter or Esc", async () => {
    const page = await openBuiltinLessons();
    await page.selectOption("#learn-level-select", "intermediate");
    await page.selectOption("#learn-exercise-select", "3");

    await pressLayoutKeys(page, builtinLessons.intermediate[3]!, insertHint(page));

    await expect.poll(() => page.locator(".dict-complete-msg").textContent()).toBe(
      "Well done! That was this level's last exercise: choose another level above.",
    );
  });

  test("a space in the text is a visible box, and so is the cursor standing on it", async () => {
    const page = await openBuiltinLessons();
    await page.keyboard.press("u");

    const space = page.getByTestId("exercise-text").locator("span").nth(1);
    await expect.poll(() => space.getAttribute("class")).toBe("dict-char-current");
    expect(await space.evaluate((element) => element.getBoundingClientRect().width)).toBeGreaterThan(8);
  });

  test("right-click opens no page menu, except in an editable field", async () => {
    const page = await openBuiltinLessons();
    await page.evaluate(() => {
      const field = Object.assign(document.createElement("input"), { id: "probe-field" });
      document.body.append(field);
      window.addEventListener("contextmenu", (event) => Object.assign(window, { menuSuppressed: event.defaultPrevented }));
    });
    const suppressed = () => page.evaluate(() => (window as { menuSuppressed?: boolean }).menuSuppressed);

    await page.getByTestId("exercise-card").click({ button: "right" });
    await expect.poll(suppressed).toBe(true);
    await page.locator("#probe-field").click({ button: "right" });
    await expect.poll(suppressed).toBe(false);
  });
});

describe("the My texts level", () => {
  const insertHint = (page: Page) => () => page.getByTestId("typing-message").textContent();
  const exerciseOptions = (page: Page) => page.locator("#learn-exercise-select option").allTextContents();
  // One character no key types (U+1062) and a section mark, which Shift+M types.
  const letter: StoredText = { id: "letter", title: "Letter", text: "\u1010\u1062\u1011", addedAt: 2000 };
  const song: StoredText = { id: "song", title: "Song", text: "\u1000\u1001\u104B \u1014\u1015", addedAt: 1000 };
  const poem: StoredText = { id: "poem", title: "Poem", text: "\u1019\u101A", addedAt: 3000 };

  async function openWithTexts(texts: readonly StoredText[], path = "/learn/", firstText = builtinLessons.beginner[0]): Promise<Page> {
    const page = await app.newPage();
    await storeLearnerTexts(page, texts);
    await answerDictionary(page, { status: 404, text: "missing" });
    await page.goto(path);
    await expect.poll(() => exerciseText(page)).toBe(firstText);
    return page;
  }

  test("lists each text's exercises after the other levels, is typed with the Right Arrow once, and keeps the results under the title", async () => {
    const page = await openWithTexts([song, letter]);
    const levels = await page.locator("#learn-level-select option").allTextContents();
    expect(levels.at(-1)).toBe("My texts");

    await page.selectOption("#learn-level-select", "mytexts");
    await expect.poll(() => exerciseOptions(page)).toEqual(["Letter", "Song 1/2", "Song 2/2"]);
    await expect.poll(() => exerciseText(page)).toBe(letter.text);
    await pressLayoutKeys(page, letter.text, insertHint(page));

    await expect.poll(() => progressBadge(page)).toBe("100%");
    await expect.poll(() => exerciseOptions(page)).toEqual(["Letter \u2713", "Song 1/2", "Song 2/2"]);
    await page.keyboard.press("Enter");
    await expect.poll(() => exerciseText(page)).toBe("\u1000\u1001\u104B");
    await expect.poll(() => litKeys(page)).toEqual(["u"]);

    await page.goto("/progress/");
    const cells = page.getByTestId("progress-learner-texts").locator("tbody tr").locator("th, td");
    await expect.poll(() => cells.allTextContents()).toEqual(["Letter", "1 of 1", expect.stringMatching(/^\d+(\.\d)?$/), "100%"]);
  });

  test("reopens on the exercise the learner left, also when a newer text has come first meanwhile", async () => {
    const page = await openWithTexts([song, letter]);
    await page.selectOption("#learn-level-select", "mytexts");
    await expect.poll(() => exerciseOptions(page)).toEqual(["Letter", "Song 1/2", "Song 2/2"]);
    await page.selectOption("#learn-exercise-select", "2");
    await expect.poll(() => exerciseText(page)).toBe("\u1014\u1015");

    // Another copy of the tutor adds a text; this page takes it in as it comes back.
    await page.evaluate(
      (added) => {
        const record = JSON.parse(localStorage.getItem("lumbrasa-texts")!);
        record.texts.unshift({ ...added, changedAt: added.addedAt });
        localStorage.setItem("lumbrasa-texts", JSON.stringify(record));
      },
      poem,
    );
    await page.reload();

    await expect.poll(() => page.locator("#learn-level-select").inputValue()).toBe("mytexts");
    await expect.poll(() => exerciseOptions(page)).toEqual(["Poem", "Letter", "Song 1/2", "Song 2/2"]);
    await expect.poll(() => exerciseText(page)).toBe("\u1014\u1015");
  });

  test("a practise link opens the text it names at its first exercise not yet finished", async () => {
    const page = await openWithTexts([song, letter], "/learn/?level=mytexts&text=song", "\u1000\u1001\u104B");

    expect(await page.locator("#learn-level-select").inputValue()).toBe("mytexts");
  });

  test("with no texts of the learner's own, says so and leads to My Texts", async () => {
    const page = await openWithTexts([]);
    await page.selectOption("#learn-level-select", "mytexts");

    await expect.poll(() => page.getByRole("status").filter({ hasText: "no texts of your own" }).count()).toBe(1);
    await page.getByRole("link", { name: "Add a text on My Texts" }).click();
    await expect.poll(() => new URL(page.url()).pathname).toBe("/my-texts/");
  });
});

test("each opening requests the dictionary once, from the moment its route is entered, before the screen is drawn", async () => {
  const page = await app.newPage();
  await answerDictionary(page, { body: entriesWithMeanings("\u1000\u1001") });
  // At each dictionary request: whether the page's script had taken over the pre-rendered document, and
  // whether the lesson screen was drawn.
  await page.addInitScript(() => {
    const requests: string[] = [];
    Object.assign(window, { requests });
    const originalFetch = window.fetch;
    window.fetch = (input, init) => {
      if (String(input).endsWith("/englishtopwo.json")) {
        const running = document.querySelector("#root[aria-busy]") === null;
        requests.push(`${running ? "running" : "pre-rendered"}, ${document.querySelector(".lesson-body") ? "drawn" : "not drawn"}`);
      }
      return originalFetch(input, init);
    };
  });
  const requests = () => page.evaluate(() => (window as unknown as { requests: string[] }).requests);
  // Five key-row drills, and a sixth exercise from the dictionary once it has arrived.
  const dictionaryLessons = () => page.locator("#learn-exercise-select option").count();

  await page.goto("/learn/");
  await expect.poll(dictionaryLessons).toBe(6);
  expect(await requests()).toEqual(["pre-rendered, drawn"]);

  for (const opening of [2, 3]) {
    await page.locator(".back-button").click();
    await page.locator('a[href="/learn/"]').click();
    await expect.poll(dictionaryLessons).toBe(6);
    expect(await requests()).toHaveLength(opening);
    expect((await requests()).at(-1)).toBe("running, not drawn");
  }
});
