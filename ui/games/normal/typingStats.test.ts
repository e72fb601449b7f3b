import { describe, expect, it } from "vitest";
import { freshTypingStats, markTimes, recordError, typedPercent, typingFigures, type TypingStats } from "./typingStats.ts";

const tenCharacters = "\u1000\u102D".repeat(5) + "\u1001".repeat(5);

function withErrors(count: number): TypingStats {
  let stats = freshTypingStats;
  for (let error = 0; error < count; error++) stats = recordError(stats);
  return stats;
}

describe("typing figures", () => {
  it.each([
    { case: "nothing typed yet", stats: freshTypingStats, typed: "", now: 5000, wpm: 0, accuracy: 100 },
    { case: "10 characters in 30 s", stats: { startTime: 1000, errorCount: 0 }, typed: tenCharacters, now: 31000, wpm: 4, accuracy: 100 },
    { case: "2 errors over 8 characters", stats: { ...withErrors(2), startTime: 0 }, typed: "\u1000".repeat(8), now: 60000, wpm: 2, accuracy: 75 },
    { case: "109 errors over 200 characters, 45.5 %", stats: { ...withErrors(109), startTime: 0 }, typed: "\u1000".repeat(200), now: 60000, wpm: 40, accuracy: 46 },
    { case: "more errors than characters", stats: { ...withErrors(5), startTime: 0 }, typed: "\u1000", now: 60000, wpm: 0, accuracy: 0 },
    { case: "a finished text stops the clock", stats: { startTime: 0, endTime: 30000, errorCount: 0 }, typed: tenCharacters, now: 90000, wpm: 4, accuracy: 100 },
  ])("$case", ({ stats, typed, now, wpm, accuracy }) => {
    const figures = typingFigures(stats, typed, now);
    expect(figures.grossWPM).toBe(wpm);
    expect(figures.accuracy).toBe(accuracy);
  });

  it("starts with the first typed text, keeps the start when emptied, and ends on the whole target", () => {
    const target = "\u1000\u1001";
    let stats = markTimes(freshTypingStats, "", target, 100);
    expect(stats.startTime).toBeUndefined();
    stats = markTimes(stats, "\u1000", target, 200);
    stats = markTimes(stats, "", target, 300);
    expect(stats).toEqual({ startTime: 200, errorCount: 0 });
    stats = markTimes(stats, target, target, 900);
    stats = markTimes(stats, target, target, 5000);
    expect(typingFigures(stats, target, 99999).elapsedMs).toBe(700);
  });
});

it.each([
  { typed: 0, length: 40, percent: 0 },
  { typed: 23, length: 40, percent: 58 }, // 57.5, which floats put just below the half
  { typed: 41, length: 40, percent: 100 }, // a line break typed past the end
  { typed: 0, length: 0, percent: 0 },
])("the progress bar shows $typed typed of $length as $percent %", ({ typed, length, percent }) => {
  expect(typedPercent("\u1000".repeat(typed), "\u1000".repeat(length))).toBe(percent);
});
