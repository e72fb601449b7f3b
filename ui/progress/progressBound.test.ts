import { expect, it } from "vitest";
import { keyMap } from "../keyboard/mapping.ts";
import { progressScreens } from "../shell/progressPort.ts";
import { addKeyPress } from "./keyStats.ts";
import { emptyProgress, keptDays, keptExercises, keptResults, keptWrongKeys } from "./progressRecord.ts";
import { addResult } from "./results.ts";

const day = 86_400_000;

// Local storage holds about 5 MB; in UTF-16 this leaves more than a fifth of it free.
it("stays under 2 million characters with every part at its bound", () => {
  const record = emptyProgress();
  const keyValues = [...keyMap.keys(), " "];
  for (const expected of keyValues) {
    for (let wrong = 0; wrong <= keptWrongKeys; wrong += 1) {
      addKeyPress(record, { pressed: `ArrowLeft${wrong}`, expected, correct: false }, 999_999);
      addKeyPress(record, { pressed: expected, expected, correct: true }, 99_999 + wrong);
    }
  }
  const start = Date.UTC(2023, 0, 1);
  for (let index = 0; index < keptDays + keptResults / progressScreens.length + 1; index += 1) {
    for (const screen of progressScreens) {
      addResult(record, { screen, level: "intermediate", length: 12345, timeMs: 1234567, netWpm: 123.4, grossWpm: 123.4, accuracy: 99.9, errors: 1234, score: 123456, date: start + index * day }, undefined);
    }
  }
  for (let index = 0; index < keptExercises; index += 1) {
    record.exercises[`practice/intermediate/item-${index}`.padEnd(30, "x")] = { finished: 99999, bestNetWpm: 123.4, bestAccuracy: 99.9, last: start + index };
  }
  for (let index = 0; index < 10; index += 1) {
    addResult(record, { screen: "practice", level: "intermediate", length: 1, timeMs: 1, netWpm: 123.4, grossWpm: 123.4, accuracy: 99.9, errors: 1, score: 123456, date: start + (keptDays + 200) * day + index }, `new-${index}`.padEnd(7, "x"));
  }

  expect(record.results).toHaveLength(keptResults);
  expect(Object.keys(record.daily)).toHaveLength(keptDays);
  expect(Object.keys(record.exercises)).toHaveLength(keptExercises);
  expect(JSON.stringify(record).length).toBeLessThan(2_000_000);
});
