import { expect, it } from "vitest";
import { importText } from "./progressFile.ts";
import { emptyProgress, keptResults, largestNumber } from "./progressRecord.ts";
import { progressTotals } from "./progressTotals.ts";

const result = (timeMs: number, date: number) => ({
  screen: "car", level: "easy", length: 9, timeMs, netWpm: 1, grossWpm: 1, accuracy: 100, errors: 0, date,
});

it("adds up to a finite time whatever an imported file holds", () => {
  const huge = importText(JSON.stringify({ ...emptyProgress(), results: [result(1e308, 1), result(1e308, 2)] }));
  expect(huge).toEqual({ kind: "refused", message: "This is not a Lumbrasa progress file (timeMs of result 1 is not a count); nothing was changed." });

  const atTheBound = importText(JSON.stringify({ ...emptyProgress(), results: Array.from({ length: keptResults }, (_, index) => result(largestNumber, index)) }));
  if (atTheBound.kind !== "imported") throw new Error(atTheBound.message);
  expect(progressTotals(atTheBound.record).timeMs).toBe(keptResults * largestNumber);
});
