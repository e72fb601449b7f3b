// Runs axe-core inside a page and reports its findings, one per rule and element.
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import type { Page } from "playwright-core";

export interface Finding {
  /** Where the page was: the state's name and the theme. */
  readonly state: string;
  readonly rule: string;
  readonly impact: string;
  /** The element's CSS selector as axe gives it. */
  readonly target: string;
  /** What axe measured, such as the colours and the ratio of a contrast finding. */
  readonly detail: string;
}

const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

/**
 * Makes axe available in every document of the page. Registered before a stopped clock is installed, axe
 * keeps the real timers, so a scan finishes while the page's own time stands still.
 */
export async function installAxe(page: Page): Promise<void> {
  await page.addInitScript(
    `(function (setTimeout, clearTimeout) {\n${axeSource}\n}).call(window, window.setTimeout.bind(window), window.clearTimeout.bind(window));`,
  );
}

/**
 * Scans the page as it stands once its entrance effects are over: one-off animations are finished and
 * endless ones held at their start, so a colour is never judged half faded in.
 */
export async function scan(page: Page, state: string): Promise<Finding[]> {
  const found = await page.evaluate(async () => {
    for (const animation of document.getAnimations()) {
      const { iterations } = animation.effect?.getComputedTiming() ?? {};
      if (iterations === Infinity) {
        animation.pause();
        animation.currentTime = 0;
      } else {
        animation.finish();
      }
    }
    const axe = (window as unknown as { axe: typeof import("axe-core") }).axe;
    const results = await axe.run(document, { resultTypes: ["violations"] });
    return results.violations.flatMap((violation) =>
      violation.nodes.map((node) => ({
        rule: violation.id,
        impact: violation.impact ?? "unknown",
        target: node.target.join(" "),
        detail: [...node.any, ...node.all, ...node.none].map((check) => check.message).join(" "),
      })),
    );
  });
  return found.map((finding) => ({ state, ...finding }));
}

/** Findings counted by impact, for a readable failure. */
export function countByImpact(findings: readonly Finding[]): Record<string, number> {
  const counts: Record<string, number> = {};
  for (const { impact } of findings) counts[impact] = (counts[impact] ?? 0) + 1;
  return counts;
}
