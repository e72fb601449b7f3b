import { expect, it } from "vitest";
import { addKeyPress } from "./keyStats.ts";
import { heatOf } from "./heatMap.ts";
import { missedKeys } from "./missedKeys.ts";
import { emptyProgress } from "./progressRecord.ts";

it("lists the most missed keys first, each with what was typed instead, most often first", () => {
  const record = emptyProgress();
  const press = (expected: string, pressed: string, times = 1) => {
    for (let index = 0; index < times; index += 1) addKeyPress(record, { pressed, expected, correct: pressed === expected }, 300);
  };
  press("p", "p", 5); // p types U+1005
  press("p", "o", 2); // o types U+1065
  press("p", "Enter", 3);
  press("A", "a"); // Shift+A types U+1061, a types U+1066
  press(" ", "q"); // q types U+1006
  press("w", "w", 4);

  expect(missedKeys(record, 2)).toEqual([
    { keyValue: "p", output: "\u1005", errors: 5, presses: 10, instead: [{ typed: "Enter", count: 3 }, { typed: "\u1065", count: 2 }] },
    { keyValue: "A", output: "\u1061", errors: 1, presses: 1, instead: [{ typed: "\u1066", count: 1 }] },
  ]);
  expect(missedKeys(record, 5).map((key) => key.output)).toEqual(["\u1005", "\u1061", "Space"]);
});

it.each([
  { mode: "errors" as const, errors: 0, presses: 10, heat: 0 },
  { mode: "errors" as const, errors: 3, presses: 20, heat: 0.5 },
  { mode: "errors" as const, errors: 9, presses: 10, heat: 1 },
  { mode: "speed" as const, errors: 0, presses: 0, heat: undefined },
])("a key with $errors of $presses wrong sits at $heat on the $mode scale", ({ mode, errors, presses, heat }) => {
  const stats = presses === 0 ? undefined : { presses, errors, times: Array(11).fill(0), instead: {} };
  expect(heatOf(stats, mode)).toBe(heat);
});
