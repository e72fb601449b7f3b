// Real key presses for a Karen text: each code point is typed on the key and layer that produce it in
// the written-out layout, not in the code's own tables; a character no key types is sent as its own key
// value, as a system Karen layout would report it.
import type { Page } from "playwright-core";
import { expect } from "vitest";
import { layoutRows } from "../ui/keyboard/layoutRows.testdata.ts";

/** Single code points to the key value to press for them, with or without Shift. */
const keyPresses = new Map<string, { keyValue: string; shift: boolean }>();
for (const { key, shifted, lower, upper } of layoutRows) {
  if (Array.from(upper).length === 1) keyPresses.set(upper, { keyValue: shifted, shift: true });
  if (Array.from(lower).length === 1 && !keyPresses.has(lower)) keyPresses.set(lower, { keyValue: key, shift: false });
}

/** Every output of the layout, several code points long or one, with the key value that types it. */
const keyOutputs = layoutRows.flatMap(({ key, shifted, lower, upper }) => [
  { output: lower, keyValue: key, shift: false },
  { output: upper, keyValue: shifted, shift: true },
]);

export async function pressTextKeys(page: Page, text: string): Promise<void> {
  for (const character of text) {
    const press = keyPresses.get(character);
    if (character === " ") {
      await page.keyboard.press("Space");
    } else if (!press) {
      await pressSystemLayoutKey(page, character);
    } else if (press.shift) {
      await page.keyboard.down("Shift");
      await page.keyboard.press(press.keyValue);
      await page.keyboard.up("Shift");
    } else {
      await page.keyboard.press(press.keyValue);
    }
  }
}

/** A key press whose key value is a Karen character, as a system Karen layout reports it. */
async function pressSystemLayoutKey(page: Page, character: string): Promise<void> {
  const session = await page.context().newCDPSession(page);
  await session.send("Input.dispatchKeyEvent", { type: "keyDown", key: character, text: character });
  await session.send("Input.dispatchKeyEvent", { type: "keyUp", key: character });
  await session.detach();
}

/**
 * Resolves once the page has drawn a frame after every event sent so far. A check that a key changed
 * nothing waits for this first, so it sees the page after the key rather than before it.
 */
export async function settled(page: Page): Promise<void> {
  await page.evaluate(() => new Promise<void>((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))));
}

/** Serves `body` as the dictionary file for this page, or fails the request with `status`. */
export async function answerDictionary(page: Page, answer: { body: unknown } | { status: number; text: string }): Promise<void> {
  await page.route("**/englishtopwo.json", (route) =>
    "body" in answer
      ? route.fulfill({ status: 200, contentType: "application/json", body: JSON.stringify(answer.body) })
      : route.fulfill({ status: answer.status, contentType: "text/html", body: answer.text }),
  );
}

/** The keys the on-screen keyboard shows lit, by their data-key names. */
export function litKeys(page: Page): Promise<string[]> {
  return page.$$eval('[data-lit="true"]', (keys) => keys.map((key) => key.getAttribute("data-key") ?? ""));
}

/**
 * Real key presses of the tutor's layout only: at each position the key whose output continues the text,
 * or the Right Arrow where no key does, once the screen says that it inserts the character.
 */
export async function pressLayoutKeys(page: Page, text: string, insertHint: () => Promise<string | null>): Promise<void> {
  let position = 0;
  while (position < text.length) {
    const keyed = keyOutputs.find(({ output }) => text.startsWith(output, position));
    if (text[position] === " ") {
      await page.keyboard.press("Space");
      position += 1;
    } else if (keyed) {
      if (keyed.shift) await page.keyboard.down("Shift");
      await page.keyboard.press(keyed.keyValue);
      if (keyed.shift) await page.keyboard.up("Shift");
      position += keyed.output.length;
    } else {
      const character = String.fromCodePoint(text.codePointAt(position)!);
      await expect.poll(insertHint).toContain(character);
      await page.keyboard.press("ArrowRight");
      position += character.length;
    }
  }
}

/**
 * A key press as the browser reports it with Caps Lock on or off. Headless Chromium keeps no Caps Lock state
 * of its own (its key events never carry the modifier), so the events are sent by the page with the modifier
 * set as a real keyboard's would be.
 */
export async function pressWithCapsLock(page: Page, key: string, capsLock: boolean): Promise<void> {
  await page.evaluate(
    ({ key, capsLock }) => {
      for (const type of ["keydown", "keyup"]) {
        window.dispatchEvent(new KeyboardEvent(type, { key, modifierCapsLock: capsLock, bubbles: true, cancelable: true }));
      }
    },
    { key, capsLock },
  );
}
