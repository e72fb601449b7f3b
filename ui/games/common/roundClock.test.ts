import { describe, expect, it } from "vitest";
import { tickRoundClock, timeBarLevel, timeBarPercent, timeBarSteps } from "./roundClock.ts";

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

  it.each([
    { change: -2, steps: 16, why: "a tick of a 60 s round: under a pixel each at 800 px" },
    { change: -1, steps: 8, why: "the other tick of a 60 s round" },
    { change: 100, steps: 60, why: "the fill at a round's start: one a frame" },
    { change: 0.01, steps: 1, why: "a change too small to split" },
  ])("slides the bar in $steps steps for a change of $change % ($why)", ({ change, steps }) => {
    expect(timeBarSteps(change)).toBe(steps);
  });
});
