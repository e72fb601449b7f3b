// Script time per display frame of the bird and underwater games with the field full, in Chromium, at
// the hard level with a full-size dictionary. A sample runs from the start of a frame's callback (the
// round moves every target) to the first change of the page that follows it: the moved targets, or the
// committed render where the frame changed what the field shows, so it holds the rules, any render and
// the DOM updates. Median and worst over the frames measured once the field holds its targets.
import { makeDictionaryFixture } from "../scripts/make-dictionary-fixture.ts";
import { serialiseDictionary } from "../ui/dictionary/dictionaryFileFormat.ts";
import { startApp } from "../e2e/harness.ts";
import { percentile } from "./percentile.ts";

const body = serialiseDictionary(makeDictionaryFixture());

const games = [
  { name: "bird", path: "/game/bird/", start: "Start Bird Typing", target: ".balloon-bird", full: 8 },
  { name: "underwater", path: "/game/underwater/", start: "Start Sea Animal Typing", target: ".sea-creature", full: 8 },
];

const app = await startApp();
try {
  for (const game of games) {
    const page = await app.newPage({ viewport: { width: 1280, height: 900 } });
    await page.route("**/englishtopwo.json", (route) =>
      route.fulfill({ status: 200, contentType: "application/json", body }),
    );
    await page.goto(game.path);
    await page.waitForFunction(() => Number(document.querySelector('[data-testid="ready-count"]')?.textContent) > 20);
    await page.getByRole("button", { name: "Hard", exact: true }).click();
    // Measured over the whole round (it ends once five targets got away); only frames drawn with the
    // field full count.
    await page.evaluate((target) => {
      const samples: [number, number][] = [];
      let frameStart = 0;
      const request = window.requestAnimationFrame.bind(window);
      window.requestAnimationFrame = (callback) =>
        request((time) => {
          frameStart = performance.now();
          callback(time);
        });
      new MutationObserver(() => {
        if (frameStart === 0) return;
        samples.push([performance.now() - frameStart, document.querySelectorAll(target).length]);
        frameStart = 0;
      }).observe(document.body, { subtree: true, attributes: true, childList: true });
      Object.assign(window, { frameSamples: samples });
    }, game.target);
    await page.getByRole("button", { name: game.start }).click();
    await page.locator(".game-result-title").waitFor({ timeout: 300_000 });
    const measured = await page.evaluate(() => (window as unknown as { frameSamples: [number, number][] }).frameSamples);
    const samples = measured.filter(([, targets]) => targets >= game.full).map(([time]) => time);
    const targets = Math.max(...measured.map(([, count]) => count));
    const sorted = [...samples].sort((a, b) => a - b);
    console.log(
      `${game.name} game frame script time with ${game.full} or more targets (at most ${targets}): ${samples.length} frames, ` +
        `median ${percentile(sorted, 50).toFixed(3)} ms, worst ${sorted[sorted.length - 1]!.toFixed(3)} ms`,
    );
    await page.close();
  }
} finally {
  await app.close();
}
