import { describe, expect, it } from "vitest";
import { tickRoundClock, timeBarLevel, timeBarPercent } from "./roundClock.ts";

describe("the round clock", () => {
  it("counts a 60-second round down to 0 in 60 ticks", () => {
    const readings: number[] = [];
    let timeLeft = 60;
    while (timeLeft > 0) {
      timeLeft = tickRoundClock(timeLeft);
      readings.push(timeLeft);
    }
    expect(readings).toHaveLength(60);
    expect(readings.slice(0, 2)).toEqual([59, 58]);
    expect(readings.slice(-2)).toEqual([1, 0]);
  });

  it.each([
    { timeLeft: 60, total: 60, percent: 100, level: "plenty" },
    { timeLeft: 19, total: 60, percent: 32, level: "plenty" },
    { timeLeft: 18, total: 60, percent: 30, level: "low" },
    { timeLeft: 7, total: 62, percent: 11, level: "low" },
    { timeLeft: 6, total: 60, percent: 10, level: "critical" },
    { timeLeft: 0, total: 90, percent: 0, level: "critical" },
  ])("shows $timeLeft of $total s as $percent % in $level colour", ({ timeLeft, total, percent, level }) => {
    expect(timeBarPercent(timeLeft, total)).toBe(percent);
    expect(timeBarLevel(percent)).toBe(level);
  });
});
