// What a screen reader gets from a page: the texts of the accessibility tree, the page's live region and
// the language each Karen text is marked with.
import type { Locator, Page } from "playwright-core";

/** The texts a reader finds under `selector`, in reading order, as Chromium's accessibility tree holds them. */
export async function readableTexts(page: Page, selector: string): Promise<string[]> {
  const session = await page.context().newCDPSession(page);
  try {
    const { root } = await session.send("DOM.getDocument", { depth: 0 });
    const { nodeId } = await session.send("DOM.querySelector", { nodeId: root.nodeId, selector });
    if (nodeId === 0) throw new Error(`nothing on the page matches ${selector}`);
    const { nodes } = await session.send("Accessibility.queryAXTree", { nodeId, role: "StaticText" });
    return nodes.filter((node) => !node.ignored).map((node) => String(node.name?.value ?? ""));
  } finally {
    await session.detach();
  }
}

const region = (page: Page): Locator => page.getByTestId("announcements");

/** From now on, keeps every message the page's polite live region is given. */
export async function listenToAnnouncements(page: Page): Promise<void> {
  const politeness = await region(page).getAttribute("aria-live");
  if (politeness !== "polite") throw new Error(`the announcements region is ${politeness ?? "not"} live`);
  await region(page).evaluate((element) => {
    const said: string[] = [];
    Object.assign(window, { announcementsHeard: said });
    new MutationObserver((records) => {
      for (const record of records) for (const node of record.addedNodes) said.push(node.textContent ?? "");
    }).observe(element, { childList: true, subtree: true });
  });
}

/** The messages the live region was given since `listenToAnnouncements`. */
export function announcementsHeard(page: Page): Promise<string[]> {
  return page.evaluate(() => (window as unknown as { announcementsHeard: string[] }).announcementsHeard);
}

/** How many live regions of the page hold a text that contains `words`. */
export function liveRegionsSaying(page: Page, words: string): Promise<number> {
  return page.evaluate(
    (words) =>
      [...document.querySelectorAll('[aria-live]:not([aria-live="off"]), [role="status"], [role="alert"], [role="log"]')].filter(
        (element) => element.textContent?.includes(words),
      ).length,
    words,
  );
}

/** The start of each Karen (Myanmar script) text on the page, drawn or typed, whose nearest language is not "pwo". */
export function unmarkedKarenTexts(page: Page): Promise<string[]> {
  return page.evaluate(() => {
    const karen = /[\u1000-\u109F]/;
    const languageOf = (element: Element | null) => element?.closest("[lang]")?.getAttribute("lang");
    const unmarked: string[] = [];
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const text = node.textContent ?? "";
      if (karen.test(text) && languageOf(node.parentElement) !== "pwo") unmarked.push(text.slice(0, 20));
    }
    for (const field of document.querySelectorAll<HTMLTextAreaElement | HTMLInputElement>("textarea, input")) {
      if (karen.test(field.value) && languageOf(field) !== "pwo") unmarked.push(field.value.slice(0, 20));
    }
    return unmarked;
  });
}
