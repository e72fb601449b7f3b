import { describe, expect, it } from "vitest";
import {
  completeExercise,
  idleRound,
  isRoundFinished,
  normalPhase,
  normalRoundItem,
  roundStatusText,
  startRound,
  tickRound,
} from "./normalRound.ts";

const pool = ["first", "second", "third"];
/** A text typed whole in `seconds`; each letter of these texts is one user-perceived character. */
const typedIn = (text: string, seconds: number) => ({ length: text.length, characters: text.length, typingMs: seconds * 1000 });
const alwaysFirst = () => 0;

describe("a round of the copying game", () => {
  it("runs 60 ticks from 60 down to 0 and then is finished", () => {
    let round = startRound(idleRound(pool), pool, alwaysFirst);
    const clock: number[] = [round.timeLeft];
    let ticks = 0;
    while (round.running) {
      round = tickRound(round);
      clock.push(round.timeLeft);
      ticks += 1;
    }
    expect(ticks).toBe(60);
    expect(clock.slice(0, 3)).toEqual([60, 59, 58]);
    expect(clock.slice(-2)).toEqual([1, 0]);
    expect(isRoundFinished(round)).toBe(true);
    expect(roundStatusText(round)).toBe("Round finished! Check your results above.");
  });

  it("scores 10 per completed text and moves to a different text", () => {
    const round = completeExercise(startRound(idleRound(pool), pool, alwaysFirst), pool, () => 0.5, typedIn("first", 5));
    expect(round).toMatchObject({ score: 10, completed: 1, exercise: "second" });
  });

  it("restarts when the button is pressed during a round", () => {
    let round = startRound(idleRound(pool), pool, alwaysFirst);
    round = tickRound(tickRound(completeExercise(round, pool, () => 0.9, typedIn("first", 5))));
    const restarted = startRound(round, pool, () => 0.5);
    expect(restarted).toEqual({
      running: true,
      timeLeft: 60,
      score: 0,
      completed: 0,
      typedChars: 0,
      typedCharacters: 0,
      typingMs: 0,
      exercise: "second",
      roundNumber: 2,
    });
  });

  it("scores nothing once the round is over", () => {
    const over = { ...idleRound(pool), timeLeft: 0 };
    expect(completeExercise(over, pool, alwaysFirst, typedIn("first", 5))).toBe(over);
    expect(roundStatusText(idleRound(pool))).toBe("Press Start Game to begin a 60-second challenge.");
  });
});

describe("what the learner's progress keeps of a copying round", () => {
  it("is one result for the minute: the texts completed and the one it ended on as far as typed", () => {
    let round = startRound(idleRound(pool), pool, alwaysFirst);
    round = completeExercise(completeExercise(round, pool, () => 0.5, typedIn("first", 6)), pool, () => 0.9, typedIn("second", 9));
    while (round.running) round = tickRound(round);
    // 5 + 6 + 2 characters over 6 + 9 + 3 s of typing: 13 / 5 / 0.3 min, the speed the texts showed.
    expect(normalRoundItem(round, typedIn("th", 3))).toEqual({
      screen: "normal",
      level: "timed",
      textLength: "first".length + "second".length + 2,
      timeMs: 60000,
      score: 20,
      wpm: 9,
    });
  });

  it("keeps no speed for a round with nothing typed", () => {
    const round = { ...startRound(idleRound(pool), pool, alwaysFirst), running: false, timeLeft: 0 };
    expect(normalRoundItem(round, { length: 0, characters: 0, typingMs: 0 }).wpm).toBe(0);
  });

  it("is played while the clock runs and finished once it reads 0", () => {
    const idle = idleRound(pool);
    const running = startRound(idle, pool, alwaysFirst);
    expect([idle, running, { ...running, running: false, timeLeft: 0 }].map(normalPhase)).toEqual(["menu", "playing", "finished"]);
  });
});
