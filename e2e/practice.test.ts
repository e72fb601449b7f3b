import type { Page } from "playwright-core";
import { afterAll, beforeAll, expect, test } from "vitest";
import { typingRestMs } from "../ui/shell/useTypingRest.ts";
import { startApp, type App } from "./harness.ts";
import { answerDictionary, litKeys, pressLayoutKeys, pressTextKeys, settled } from "./typing.ts";

let app: App;
beforeAll(async () => {
  app = await startApp();
});
afterAll(() => app.close());

const words = ["\u1000\u102D \u1001", "\u101D\u106D", "\u1010"]; // all typable on the layout
const records = [...words.slice(0, 2), "  ", words[2]!].map((meaning, index) => ({
  word: `word ${index}`,
  verb: "n",
  meaning,
  const: "",
  source: "test",
}));

async function openPractice(answer: Parameters<typeof answerDictionary>[1] = { body: records }): Promise<Page> {
  const page = await app.newPage();
  await answerDictionary(page, answer);
  await page.goto("/dictionary/learn/");
  return page;
}

const counter = (page: Page) => page.getByTestId("practice-counter").textContent();
const target = (page: Page) => page.getByTestId("practice-target").textContent();
const typed = (page: Page) => page.getByTestId("practice-input").textContent();
const button = (page: Page, name: string) => page.getByRole("button", { name, exact: true });

test("a word is typed to completion, counts as done, and Enter moves to the next word", async () => {
  const page = await openPractice();
  await expect.poll(() => counter(page)).toBe("1 / 3|Done: 0");
  await expect.poll(() => typed(page)).toBe("Start typing...");

  await page.keyboard.press("q");
  await expect.poll(() => page.locator(".dict-error-msg").textContent()).toBe("Wrong key - try again");
  await pressTextKeys(page, words[0]!);

  await expect.poll(() => page.locator(".dict-complete-msg").textContent()).toBe("Well done! Press Enter or Esc for next word.");
  await expect.poll(() => typed(page)).toBe(words[0]);
  await expect.poll(() => counter(page)).toBe("1 / 3|Done: 1");
  await expect.poll(() => litKeys(page)).toEqual([]);
  await page.keyboard.press("Backspace"); // ignored once complete
  await settled(page);
  expect(await typed(page)).toBe(words[0]);

  await page.keyboard.press("Enter");
  await expect.poll(() => target(page)).toBe(words[1]);
  await expect.poll(() => counter(page)).toBe("2 / 3|Done: 1");
});

test("Backspace removes a whole cluster and the keyboard lights the next key", async () => {
  const page = await openPractice();
  await expect.poll(() => target(page)).toBe(words[0]);
  await expect.poll(() => litKeys(page)).toEqual(["u"]);

  await pressTextKeys(page, "\u1000\u102D");
  await expect.poll(() => litKeys(page)).toEqual(["Space"]);
  await page.keyboard.press("Backspace");

  await expect.poll(() => typed(page)).toBe("Start typing...");
});

test("while keys come the typed boxes change colour at once, and ease again once keys rest", async () => {
  const page = await app.newPage();
  await page.clock.install();
  await answerDictionary(page, { body: records });
  await page.goto("/dictionary/learn/");
  await expect.poll(() => counter(page)).toBe("1 / 3|Done: 0");
  const easing = () =>
    page.locator(".dict-char-box").evaluateAll((boxes) => [...new Set(boxes.map((box) => getComputedStyle(box).transitionDuration))]);
  await expect.poll(easing).toEqual(["0.1s"]);
  // Keys rest only when the test lets time pass.
  await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 1000);

  await pressTextKeys(page, words[0]!.slice(0, 1));
  await expect.poll(() => page.locator(".dict-char-box-correct").count()).toBe(1);
  expect(await easing()).toEqual(["0s"]);

  await page.clock.runFor(typingRestMs);
  await expect.poll(easing).toEqual(["0.1s"]);
});

test("Next, Prev, Random and Retry move between words; a retyped word counts again", async () => {
  const page = await openPractice();
  await expect.poll(() => counter(page)).toBe("1 / 3|Done: 0");
  await expect.poll(() => button(page, "Prev").isDisabled()).toBe(true);

  await button(page, "Next").click();
  await expect.poll(() => counter(page)).toBe("2 / 3|Done: 0");
  await button(page, "Next").click();
  await expect.poll(() => counter(page)).toBe("3 / 3|Done: 0");
  await expect.poll(() => button(page, "Next").isDisabled()).toBe(true);
  await button(page, "Prev").click();
  await expect.poll(() => target(page)).toBe(words[1]);

  await button(page, "Random").click();
  await expect.poll(() => target(page)).not.toBe(words[1]);

  // The draw is random: step back from wherever it landed, one word at a time.
  const drawn = words.indexOf((await target(page))!);
  expect(drawn).not.toBe(-1);
  for (let position = drawn; position > 0; position--) {
    await button(page, "Prev").click();
    await expect.poll(() => counter(page)).toBe(`${position} / 3|Done: 0`);
  }
  await pressTextKeys(page, words[0]!);
  await expect.poll(() => counter(page)).toBe("1 / 3|Done: 1");
  await button(page, "Retry").click();
  await expect.poll(() => typed(page)).toBe("Start typing...");
  await pressTextKeys(page, words[0]!);
  await expect.poll(() => counter(page)).toBe("1 / 3|Done: 2");
});

test("a dictionary that cannot be read leaves the empty state", async () => {
  const page = await openPractice({ status: 500, text: "<html>error</html>" });

  await expect.poll(() => page.locator(".dict-empty").textContent()).toBe("No words found. Try a different search.");
  await expect.poll(() => counter(page)).toBe("1 / 0|Done: 0");
  await expect.poll(() => button(page, "Prev").isDisabled()).toBe(true);
  await expect.poll(() => button(page, "Next").isDisabled()).toBe(true);
  await expect.poll(() => litKeys(page)).toEqual([]);
});

test("in a small window the keyboard is scaled down to fit its row", async () => {
  const page = await app.newPage({ viewport: { width: 800, height: 600 } });
  await answerDictionary(page, { body: records });
  await page.goto("/dictionary/learn/");
  await expect.poll(() => target(page)).toBe(words[0]);

  expect(await page.locator(".page-body").evaluate((body) => getComputedStyle(body).paddingTop)).toBe("8px");
  const fits = () =>
    page.evaluate(() => {
      const row = document.querySelector(".dict-keyboard-row")!.getBoundingClientRect();
      const keyboard = document.querySelector(".osk-keyboard")!.getBoundingClientRect();
      return keyboard.bottom <= row.bottom && keyboard.width < 688;
    });
  await expect.poll(fits).toBe(true);
});

test("two quick clicks on Next advance by two, and Prev is disabled at the first word from the start", async () => {
  const page = await openPractice();
  await expect.poll(() => counter(page)).toBe("1 / 3|Done: 0");
  expect(await button(page, "Prev").isDisabled()).toBe(true);

  // Both clicks in one task: the second must not act on a bar drawn before the first took effect.
  await button(page, "Next").evaluate((next: HTMLButtonElement) => {
    next.click();
    next.click();
  });

  await expect.poll(() => counter(page)).toBe("3 / 3|Done: 0");
  expect(await target(page)).toBe(words[2]);
});

test("a meaning with characters no key types is finished with the Right Arrow, and the last word says what is left", async () => {
  const bracketed = "\u1000\u102D [.]";
  const page = await openPractice({
    body: [{ word: "note", verb: "n", meaning: bracketed, const: "", source: "test" }],
  });
  await expect.poll(() => target(page)).toBe(bracketed);

  await pressLayoutKeys(page, bracketed, () => page.getByTestId("typing-message").textContent());

  await expect.poll(() => counter(page)).toBe("1 / 1|Done: 1");
  expect(await page.locator(".dict-complete-msg").textContent()).toBe("Well done! That was the last word: go on with Prev or Random.");
});

test.each([
  { width: 640, height: 480 },
  { width: 800, height: 600 },
])("at $width x $height a 16-character word shows whole: no scroll bar, the typed boxes' badges inside the row", async (viewport) => {
  const word = "\u1000\u102D\u1001".repeat(5) + "\u1000"; // u d c, five times, and u
  const page = await app.newPage({ viewport });
  await answerDictionary(page, { body: [{ word: "w", verb: "n", meaning: word, const: "", source: "test" }] });
  await page.goto("/dictionary/learn/");
  await expect.poll(() => target(page)).toBe(word);
  await pressTextKeys(page, word.slice(0, 2));
  await expect.poll(() => page.locator(".dict-char-box-correct").count()).toBe(2);

  const fit = await page.getByTestId("practice-target").evaluate((row) => {
    const rowBox = row.getBoundingClientRect();
    const badgeOverhang = 5; // the check badge stands this far outside its box's top and right edges
    const typed = [...row.querySelectorAll(".dict-char-box-correct")].map((box) => box.getBoundingClientRect());
    return {
      scrolls: row.scrollHeight > row.clientHeight || row.scrollWidth > row.clientWidth,
      badgesInside: typed.every((box) => box.top - badgeOverhang >= rowBox.top && box.right + badgeOverhang <= rowBox.right),
    };
  });
  expect(fit).toEqual({ scrolls: false, badgesInside: true });
});
