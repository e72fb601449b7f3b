// Script time per animation frame in the fruit arena with about 30 fruits in the air, over a 60 s round,
// in Chromium. The page's clock is driven by hand: each frame is one jump of the clock, long enough that
// the frame moves fruits by the full three-step cap, with two throws in every three frames, so the sky fills
// to about 30 fruits; between frames the benchmark slices every fruit that has sunk below the arena's
// bottom edge, so no life is lost and the round runs its full minute. A frame's script time is the renderer's
// own JavaScript time (CDP Performance metrics) from the jump to the committed redraw; the same
// measurement around a jump with no game loop running gives the harness's share, shown beside it.
import type { Page } from "playwright-core";
import { startApp } from "../e2e/harness.ts";
import { pressTextKeys } from "../e2e/typing.ts";
import { median, percentile } from "./percentile.ts";

/** Frame gaps in ms: with a 625 ms throw interval, two of every three frames throw a fruit. */
const gapPattern = [630, 630, 100];

async function scriptSeconds(session: import("playwright-core").CDPSession): Promise<number> {
  const { metrics } = await session.send("Performance.getMetrics");
  return metrics.find((metric) => metric.name === "ScriptDuration")!.value;
}

/** Waits until the tasks queued by the frame, such as React's redraw, have run. */
function settle(page: Page): Promise<void> {
  return page.evaluate(
    () =>
      new Promise<void>((resolve) => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => resolve();
        channel.port2.postMessage(0);
      }),
  );
}

async function measureJump(page: Page, session: import("playwright-core").CDPSession, gap: number): Promise<number> {
  const before = await scriptSeconds(session);
  await page.clock.fastForward(gap);
  await settle(page);
  return ((await scriptSeconds(session)) - before) * 1000;
}

const app = await startApp();
try {
  const page = await app.newPage({ viewport: { width: 1280, height: 900 } });
  await page.clock.install({ time: 0 });
  await page.goto("/game/fruit-ninja/");
  // Later than now however slowly the page loaded, and late enough for a round's first frame to throw.
  await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 2_000);
  const session = await page.context().newCDPSession(page);
  await session.send("Performance.enable");

  const harness: number[] = [];
  for (let jump = 0; jump < 30; jump++) harness.push(await measureJump(page, session, gapPattern[jump % 3]!));

  await page.getByRole("button", { name: "Medium", exact: true }).click();
  await page.getByRole("button", { name: "Very Fast", exact: true }).click();
  await page.getByRole("button", { name: "Start Game", exact: true }).click();
  await page.getByTestId("fruit-arena").waitFor();

  const frameMs: number[] = [];
  const fruitCounts: number[] = [];
  for (let frame = 0; ; frame++) {
    frameMs.push(await measureJump(page, session, gapPattern[frame % 3]!));
    const arena = await page.evaluate(() => {
      const element = document.querySelector<HTMLElement>('[data-testid="fruit-arena"]');
      if (!element) return undefined;
      const fruits = [...element.querySelectorAll<HTMLElement>('[data-testid="fruit"]')];
      return { height: element.clientHeight, fruits: fruits.map((fruit) => ({ char: fruit.textContent ?? "", top: parseFloat(fruit.style.top) })) };
    });
    if (!arena) break; // the round is over
    fruitCounts.push(arena.fruits.length);
    for (const fruit of arena.fruits.filter(({ top }) => top > arena.height)) await pressTextKeys(page, fruit.char);
  }
  const result = await page.locator(".game-result-title").textContent();
  const missed = await page.locator(".game-result-figure", { hasText: "Missed" }).locator("dd").textContent();

  const steady = frameMs.slice(45); // once the sky has filled
  const counts = fruitCounts.slice(45);
  console.log(
    `fruit arena script time per frame: ${frameMs.length} frames (round ended "${result}", ${missed} missed), ` +
      `${median(counts)} fruits in the air (median; ${Math.min(...counts)} to ${Math.max(...counts)}): ` +
      `median ${median(steady).toFixed(3)} ms, 95th percentile ${percentile([...steady].sort((a, b) => a - b), 95).toFixed(3)} ms, ` +
      `worst ${Math.max(...frameMs).toFixed(3)} ms over all frames; harness alone median ${median(harness).toFixed(3)} ms`,
  );
} finally {
  await app.close();
}
