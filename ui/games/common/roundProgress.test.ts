import { describe, expect, it } from "vitest";
import type { GamePhase } from "./gamePhase.ts";
import { roundItem, watchRound, type RoundReport } from "./roundProgress.ts";

describe("following a game's rounds for the learner's progress", () => {
  const cases: [string, number | undefined, GamePhase | undefined, number, number | undefined, RoundReport][] = [
    ["play starts: the keys before it belong to no round", undefined, "playing", 1, 1, "restarted"],
    ["the same round goes on", 1, "playing", 1, 1, undefined],
    ["another round starts during play: the first is given up", 1, "playing", 2, 2, "restarted"],
    ["the round ends", 1, "finished", 1, undefined, "finished"],
    ["the result stays on screen: reported once only", undefined, "finished", 1, undefined, undefined],
    ["back to the menu mid-round", 1, "menu", 1, undefined, "restarted"],
    ["the screen is left mid-round", 1, undefined, 1, undefined, "restarted"],
    ["the screen is left after the round", undefined, undefined, 1, undefined, undefined],
    ["the menu with no round", undefined, "menu", 0, undefined, undefined],
  ];
  it.each(cases)("%s", (_, open, phase, round, nextOpen, report) => {
    expect(watchRound(open, phase, round)).toEqual({ open: nextOpen, report });
  });

  it("reports a whole round of phases with one finish", () => {
    let open: number | undefined;
    const reports: RoundReport[] = [];
    for (const phase of ["menu", "playing", "playing", "finished", "finished", "playing", "menu"] as const) {
      const watch = watchRound(open, phase, 0);
      open = watch.open;
      reports.push(watch.report);
    }
    expect(reports.filter((report) => report !== undefined)).toEqual(["restarted", "finished", "restarted", "restarted"]);
  });

  it("gives a round the seconds its clock ran", () => {
    expect(roundItem("fruit", "hard", { seconds: 60, timeLeft: 0 }, 42, 150)).toEqual({
      screen: "fruit",
      level: "hard",
      textLength: 42,
      timeMs: 60000,
      score: 150,
    });
    expect(roundItem("car", "easy", { seconds: 70, timeLeft: 25 }, 3, 30).timeMs).toBe(45000);
  });
});
