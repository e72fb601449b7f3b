// Real key presses for a Karen text: each code point is typed on the key and layer that produce it;
// a character no key types is sent as its own key value, as a system Karen layout would report it.
import type { Page } from "playwright-core";
import { expect } from "vitest";
import { shiftedKeyValues } from "../ui/keyboard/layout.ts";
import { reverseKeyMap } from "../ui/keyboard/mapping.ts";

export async function pressTextKeys(page: Page, text: string): Promise<void> {
  for (const character of text) {
    const position = reverseKeyMap.get(character);
    if (character === " ") {
      await page.keyboard.press("Space");
    } else if (!position) {
      await pressSystemLayoutKey(page, character);
    } else if (position.shift) {
      await page.keyboard.down("Shift");
      await page.keyboard.press(shiftedKeyValues[position.key]);
      await page.keyboard.up("Shift");
    } else {
      await page.keyboard.press(position.key);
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
    const keyed = [...reverseKeyMap].find(([output]) => text.startsWith(output, position));
    if (text[position] === " ") {
      await page.keyboard.press("Space");
      position += 1;
    } else if (keyed) {
      const [output, { key, shift }] = keyed;
      if (shift) await page.keyboard.down("Shift");
      await page.keyboard.press(shift ? shiftedKeyValues[key] : key);
      if (shift) await page.keyboard.up("Shift");
      position += output.length;
    } else {
      const character = String.fromCodePoint(text.codePointAt(position)!);
      await expect.poll(insertHint).toContain(character);
      await page.keyboard.press("ArrowRight");
      position += character.length;
    }
  }
}
