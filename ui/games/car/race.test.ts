import { describe, expect, it } from "vitest";
import type { Random } from "../common/random.ts";
import {
  clampPercent,
  judgeKey,
  playerWins,
  raceItem,
  raceJudgedKey,
  raceKeyRole,
  racePhase,
  resultMessage,
  skipTarget,
  startRace,
  stepCountdown,
  tickComputer,
  tickRaceClock,
  type RaceState,
} from "./race.ts";
import { raceDifficulties } from "./raceTables.ts";

/** A random source that repeats the given numbers forever. */
function cycle(...numbers: number[]): Random {
  let next = 0;
  return () => numbers[next++ % numbers.length]!;
}

const pool = ["a", "b"];
const alternating = cycle(0.1, 0.9);
const { beginner, easy, hard } = raceDifficulties;

function racing(changes: Partial<RaceState> = {}): RaceState {
  return { ...startRace(), phase: "playing", countdown: 0, timeLeft: 60, target: "a", ...changes };
}

/** Types the current target `count` times, optionally forgetting the streak before each key. */
function typeTargets(race: RaceState, count: number, difficulty = beginner, withoutStreak = false): RaceState[] {
  const states: RaceState[] = [];
  let current = race;
  for (let key = 0; key < count; key++) {
    current = judgeKey(withoutStreak ? { ...current, streak: 0 } : current, current.target, difficulty, pool, alternating);
    states.push(current);
  }
  return states;
}

describe("the start of a race", () => {
  it("counts down from 3 and then sets the clock and draws the first target", () => {
    const steps = [startRace()];
    for (let step = 0; step < 3; step++) steps.push(stepCountdown(steps.at(-1)!, easy, ["x", "y", "z"], () => 0.5));

    expect(steps.map(({ phase, countdown }) => `${phase} ${countdown}`)).toEqual([
      "countdown 3",
      "countdown 2",
      "countdown 1",
      "playing 0",
    ]);
    expect(steps[3]).toMatchObject({ timeLeft: 70, target: "y", playerProgress: 0, score: 0 });
  });
});

describe("correct keys", () => {
  it("are worth 10, 12, 14 and then 16 points as the streak grows", () => {
    const scores = typeTargets(racing(), 12, hard).map(({ score }) => score);
    const gains = scores.map((score, index) => score - (scores[index - 1] ?? 0));

    expect(gains).toEqual([10, 10, 10, 12, 12, 12, 14, 14, 14, 16, 16, 16]);
  });

  it.each([
    { name: "with a streak", withoutStreak: false },
    { name: "without a streak", withoutStreak: true },
  ])("finish a beginner race in exactly ten keys $name", ({ withoutStreak }) => {
    const states = typeTargets(racing(), 10, beginner, withoutStreak);

    expect(states[8]!.playerProgress).toBeLessThanOrEqual(99);
    expect(states[8]!.phase).toBe("playing");
    expect(states[9]).toMatchObject({ playerProgress: 100, phase: "finished" });
  });

  it("need fifteen at hard without any bonus", () => {
    const states = typeTargets(racing(), 15, hard, true);

    expect(states[13]).toMatchObject({ playerProgress: 98, phase: "playing" });
    expect(states[14]).toMatchObject({ playerProgress: 100, phase: "finished" });
  });

  it("draw a target other than the one just typed", () => {
    const [next] = typeTargets(racing({ target: "a" }), 1);

    expect(next!.target).toBe("b");
  });
});

describe("wrong keys and skips", () => {
  it.each([
    { progress: 0, difficulty: easy, after: 0 },
    { progress: 10, difficulty: easy, after: 8.5 },
    { progress: 10, difficulty: beginner, after: 10 },
    { progress: 2, difficulty: hard, after: 0 },
  ])("a wrong key at $progress % leaves the car at $after %", ({ progress, difficulty, after }) => {
    const race = racing({ playerProgress: progress, streak: 5 });

    const next = judgeKey(race, "Backspace", difficulty, pool, alternating);

    expect(next).toMatchObject({ playerProgress: after, streak: 0, errors: 1, feedback: "wrong", target: "a" });
  });

  it("Escape gives another target and keeps the streak, without penalty", () => {
    const race = racing({ playerProgress: 30, streak: 4, feedback: "wrong" });

    expect(skipTarget(race, pool, alternating)).toEqual({ ...race, target: "b", feedback: "none" });
  });

  it.each([
    { key: "Shift", role: "ignored" },
    { key: "Tab", role: "ignored" },
    { key: "Escape", role: "skip" },
    { key: "Enter", role: "judged" },
    { key: "q", role: "judged" },
  ])("$key is $role", ({ key, role }) => {
    expect(raceKeyRole(key)).toBe(role);
  });
});

describe("the computer car and the clock", () => {
  it("moves the computer car by its speed plus a random share of its variance, up to the line", () => {
    const moved = tickComputer(racing({ computerProgress: 50 }), hard, () => 0.5);
    const atLine = tickComputer(racing({ computerProgress: 99.5 }), hard, () => 0.5);

    expect(moved.computerProgress).toBeCloseTo(50 + 0.72 + 0.17);
    expect(atLine).toMatchObject({ computerProgress: 100, phase: "finished" });
  });

  it("ends the race when the clock runs out and changes nothing afterwards", () => {
    const ended = tickRaceClock(racing({ timeLeft: 1 }));

    expect(ended).toMatchObject({ timeLeft: 0, phase: "finished" });
    expect(tickComputer(ended, hard, () => 0.5)).toBe(ended);
    expect(judgeKey(ended, "a", hard, pool, alternating)).toBe(ended);
  });

  it("keeps progress within the track", () => {
    expect([clampPercent(-1.5), clampPercent(42.25), clampPercent(112)]).toEqual([0, 42.25, 100]);
  });
});

describe("the result", () => {
  it.each([
    { player: 100, computer: 73.4, message: "You crossed the finish line!", wins: true },
    { player: 88, computer: 100, message: "AI won this round!", wins: false },
    { player: 100, computer: 100, message: "Photo finish - it's a tie!", wins: true },
    { player: 40, computer: 40, message: "Photo finish - it's a tie!", wins: true },
    { player: 61, computer: 60.9, message: "You won the race!", wins: true },
    { player: 55, computer: 70, message: "AI won this round!", wins: false },
  ])("reads '$message' at $player % against $computer %", ({ player, computer, message, wins }) => {
    const race = racing({ playerProgress: player, computerProgress: computer, phase: "finished" });

    expect(resultMessage(race)).toBe(message);
    expect(playerWins(race)).toBe(wins);
  });
});

describe("what the learner's progress keeps of a race", () => {
  const ka = "\u1000"; // u
  it.each([
    ["the target's key", racing({ target: ka }), "u", { pressed: "u", expected: "u", correct: true }],
    ["another key", racing({ target: ka }), "c", { pressed: "c", expected: "u", correct: false }],
    ["a two-unit target is expected from its one key", racing({ target: "\u106B\u1037" }), "i", { pressed: "i", expected: "I", correct: false }],
    ["a key after the line was crossed", racing({ phase: "finished" }), "u", undefined],
  ])("%s", (_, race, keyValue, judged) => {
    expect(raceJudgedKey(race, keyValue)).toEqual(judged);
  });

  it("holds no round during the countdown", () => {
    expect(racePhase("countdown")).toBe("menu");
    expect(racePhase("playing")).toBe("playing");
  });

  it("counts the characters of the targets hit and lasts until a car crosses the line", () => {
    const pool2 = ["\u106B\u1037"];
    let race = racing({ target: ka, timeLeft: easy.timeLimit - 30 });
    race = judgeKey(race, ka, easy, pool2, alternating);
    race = judgeKey(race, "x", easy, pool2, alternating);
    race = judgeKey(race, "\u106B\u1037", easy, pool2, alternating);
    expect(raceItem(race, "easy", easy)).toEqual({ screen: "car", level: "easy", textLength: 3, timeMs: 30000, score: race.score });
  });
});
