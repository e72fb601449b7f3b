import { expect, it } from "vitest";
import { addKeyPress } from "./keyStats.ts";
import { emptyProgress } from "./progressRecord.ts";
import { minimumHistory, weakKeys } from "./weakKeys.ts";

function recordOf(keys: Record<string, { presses: number; errors: number }>) {
  const record = emptyProgress();
  for (const [expected, { presses, errors }] of Object.entries(keys)) {
    for (let index = 0; index < presses; index += 1) {
      addKeyPress(record, { pressed: index < errors ? "Enter" : expected, expected, correct: index >= errors }, 300);
    }
  }
  return record;
}

interface Case {
  readonly name: string;
  readonly keys: Record<string, { presses: number; errors: number }>;
  readonly weak: string[] | undefined;
}

it.each<Case>([
  { name: "too little history", keys: { p: { presses: minimumHistory - 1, errors: 10 } }, weak: undefined },
  { name: "no missed key", keys: { p: { presses: minimumHistory, errors: 0 } }, weak: undefined },
  {
    name: "the highest error rate first, then the most errors; rarely pressed keys left out",
    keys: {
      p: { presses: 80, errors: 8 },
      q: { presses: 10, errors: 5 },
      w: { presses: 20, errors: 10 },
      e: { presses: 4, errors: 4 },
      r: { presses: 30, errors: 0 },
    },
    weak: ["w", "q", "p"],
  },
])("$name", ({ keys, weak }) => {
  expect(weakKeys(recordOf(keys))).toEqual(weak);
});

it("names at most eight keys", () => {
  const keys = Object.fromEntries([..."qwertyuiop"].map((key, index) => [key, { presses: 20, errors: index + 1 }]));
  expect(weakKeys(recordOf(keys))).toEqual([..."poiuytre"]);
});
