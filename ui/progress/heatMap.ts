import { layoutKeys, shiftedKeyValues, type LayoutKey } from "../keyboard/layout.ts";
import { mapKey } from "../keyboard/mapping.ts";
import type { KeyShade } from "../keyboard/OnScreenKeyboard.tsx";
import { errorRate, medianPressTime } from "./keyStats.ts";
import type { KeyStats, ProgressRecord } from "./progressRecord.ts";

export type HeatMode = "errors" | "speed";

/** Error rates from none to this are spread over the colour scale; higher ones are all at its hot end. */
export const hottestErrorRate = 0.3;
/** Median times between keys spread over the scale: the fast end and the slow end, in ms. */
export const speedScale = { fast: 200, slow: 1000 } as const;

/** Where a key's statistic lies on the scale: 0 good, 1 bad; undefined without data. */
export function heatOf(stats: KeyStats | undefined, mode: HeatMode): number | undefined {
  if (stats === undefined || stats.presses === 0) return undefined;
  if (mode === "errors") return Math.min(1, errorRate(stats) / hottestErrorRate);
  const median = medianPressTime(stats);
  if (median === undefined) return undefined;
  return Math.min(1, Math.max(0, (median - speedScale.fast) / (speedScale.slow - speedScale.fast)));
}

/** Green through yellow to red, translucent so the key's legends stay readable in either theme. */
export function heatColour(heat: number): string {
  return `hsla(${Math.round(130 * (1 - heat))}, 85%, 48%, 0.55)`;
}

const noData = "transparent";

function describe(stats: KeyStats | undefined, mode: HeatMode, layer: string): string {
  if (stats === undefined || stats.presses === 0) return `${layer}: not typed yet`;
  if (mode === "errors") return `${layer}: ${stats.errors} wrong of ${stats.presses}`;
  const median = medianPressTime(stats);
  return median === undefined ? `${layer}: no timed presses` : `${layer}: about ${median} ms`;
}

function shadeOf(lowerValue: string, upperValue: string | undefined, record: ProgressRecord, mode: HeatMode): KeyShade {
  const lower = record.keys[lowerValue];
  const upper = upperValue === undefined ? undefined : record.keys[upperValue];
  const colour = (stats: KeyStats | undefined) => {
    const heat = heatOf(stats, mode);
    return heat === undefined ? noData : heatColour(heat);
  };
  const lowerTitle = describe(lower, mode, mapKey(lowerValue) === " " ? "Space" : mapKey(lowerValue));
  if (upperValue === undefined) return { image: `linear-gradient(${colour(lower)}, ${colour(lower)})`, title: lowerTitle };
  return {
    // The top half of a key face shows its Shift layer, the bottom half its plain layer.
    image: `linear-gradient(${colour(upper)} 0 50%, ${colour(lower)} 50% 100%)`,
    title: `${describe(upper, mode, mapKey(upperValue))}; ${lowerTitle}`,
  };
}

/** Tints for every character key (both layers) and the space bar, keyed as the on-screen keyboard keys them. */
export function heatShades(record: ProgressRecord, mode: HeatMode): ReadonlyMap<string, KeyShade> {
  const shades = new Map<string, KeyShade>(
    layoutKeys.map((key: LayoutKey) => [key, shadeOf(key, shiftedKeyValues[key], record, mode)]),
  );
  shades.set("Space", shadeOf(" ", undefined, record, mode));
  return shades;
}
