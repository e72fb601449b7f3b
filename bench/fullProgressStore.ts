// A learner's store at its bounds: every key of both layers typed, a year of daily totals and 1,000 recent
// results over all screens; built through the model, with a fixed pseudo-random sequence.
import { keyMap } from "../ui/keyboard/mapping.ts";
import { addKeyPress } from "../ui/progress/keyStats.ts";
import { emptyProgress, keptResults, type ProgressRecord } from "../ui/progress/progressRecord.ts";
import { addResult } from "../ui/progress/results.ts";
import { progressScreens } from "../ui/shell/progressPort.ts";

const dayMs = 86_400_000;
const foldedDays = 365;
const recentDays = 250;

export function fullProgressStore(now: number): ProgressRecord {
  let seed = 42;
  const random = () => (seed = (seed * 16807) % 2147483647) / 2147483647;
  const pick = <T>(list: readonly T[]) => list[Math.floor(random() * list.length)]!;
  const record = emptyProgress();
  const keyValues = [...keyMap.keys(), " "];
  for (const expected of keyValues) {
    for (let press = 0; press < 60; press += 1) {
      const correct = random() > 0.12;
      addKeyPress(record, { pressed: correct ? expected : pick(keyValues), expected, correct }, 120 + random() * 1200);
    }
  }
  const addDay = (daysAgo: number, count: number) => {
    for (let index = 0; index < count; index += 1) {
      const screen = pick(progressScreens);
      const length = 10 + Math.floor(random() * 120);
      const timeMs = length * (180 + random() * 500);
      const grossWpm = length / 5 / (timeMs / 60000);
      const errors = Math.floor(random() * 6);
      addResult(
        record,
        {
          screen,
          level: pick(["beginner", "intermediate", "advanced", "expert"]),
          length,
          timeMs: Math.round(timeMs),
          grossWpm: Math.round(grossWpm * 10) / 10,
          netWpm: Math.round(Math.max(0, grossWpm - errors / (timeMs / 60000)) * 10) / 10,
          accuracy: Math.round((length / (length + errors)) * 1000) / 10,
          errors,
          date: now - daysAgo * dayMs + index * 60_000,
        },
        screen === "lesson" || screen === "practice" ? String(Math.floor(random() * 4000)) : undefined,
      );
    }
  };
  for (let day = foldedDays + recentDays; day > recentDays; day -= 1) addDay(day, 2);
  for (let day = recentDays; day > 0; day -= 1) addDay(day, keptResults / recentDays);
  return record;
}
