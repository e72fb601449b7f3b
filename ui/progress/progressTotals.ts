import { progressScreens, type ProgressScreen } from "../shell/progressPort.ts";
import type { ProgressRecord } from "./progressRecord.ts";

export const screenNames: Readonly<Record<ProgressScreen, string>> = {
  lesson: "Lessons",
  practice: "Dictionary typing",
  normal: "Normal game",
  fruit: "Fruit Ninja",
  dictionary: "Dictionary game",
  car: "Racing car",
  bird: "Bird game",
  underwater: "Underwater game",
};

export interface ScreenTotals {
  readonly screen: ProgressScreen;
  readonly finished: number;
  readonly bestNetWpm: number;
}

export interface ProgressTotals {
  readonly timeMs: number;
  readonly keys: number;
  /** Screens with at least one finished item, in menu order. */
  readonly screens: readonly ScreenTotals[];
}

/** Everything the learner has done: recent results and the daily totals they were folded into. */
export function progressTotals(record: ProgressRecord): ProgressTotals {
  let timeMs = 0;
  const finished = new Map<ProgressScreen, number>();
  const best = new Map<ProgressScreen, number>();
  const add = (screen: ProgressScreen, count: number, time: number, wpm: number) => {
    timeMs += time;
    finished.set(screen, (finished.get(screen) ?? 0) + count);
    best.set(screen, Math.max(best.get(screen) ?? 0, wpm));
  };
  for (const result of record.results) add(result.screen, 1, result.timeMs, result.netWpm);
  for (const day of Object.values(record.daily)) {
    for (const screen of progressScreens) {
      const total = day[screen];
      if (total !== undefined) add(screen, total.results, total.timeMs, total.bestNetWpm);
    }
  }
  const keys = Object.values(record.keys).reduce((sum, stats) => sum + stats.presses, 0);
  return {
    timeMs,
    keys,
    screens: progressScreens
      .filter((screen) => finished.has(screen))
      .map((screen) => ({ screen, finished: finished.get(screen)!, bestNetWpm: best.get(screen)! })),
  };
}
