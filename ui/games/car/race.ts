import { creditedKey } from "../../keyboard/judgedKey.ts";
import { browserKeys } from "../common/gameKeys.ts";
import { litKeyValue } from "../../keyboard/lighting.ts";
import { mapKey } from "../../keyboard/mapping.ts";
import type { FinishedItem, JudgedKey } from "../../shell/progressPort.ts";
import type { GamePhase } from "../common/gamePhase.ts";
import { pickDifferent, type Random } from "../common/random.ts";
import { tickRoundClock } from "../common/roundClock.ts";
import { roundItem } from "../common/roundProgress.ts";
import type { RaceDifficulty } from "./raceTables.ts";

export type RacePhase = "menu" | "countdown" | "playing" | "finished";
export type RaceFeedback = "correct" | "wrong" | "none";

/** One race; both progress values are percent of the track, kept within 0..100. */
export interface RaceState {
  readonly phase: RacePhase;
  readonly countdown: number;
  readonly timeLeft: number;
  readonly target: string;
  readonly playerProgress: number;
  readonly computerProgress: number;
  readonly score: number;
  readonly streak: number;
  readonly bestStreak: number;
  readonly errors: number;
  /** Characters typed by the correct keys. */
  readonly typedChars: number;
  readonly feedback: RaceFeedback;
}

export const countdownStepMs = 800;
export const computerTickMs = 150;
export const feedbackShownMs = 350;
const countdownFrom = 3;
const finishLine = 100;
const pointsPerKey = 10;
const pointsPerBonus = 2;
/** The streak bonus grows by one every three keys in a row, up to this. */
const maxStreakBonus = 3;

export const raceAtMenu: RaceState = {
  phase: "menu",
  countdown: countdownFrom,
  timeLeft: 0,
  target: "",
  playerProgress: 0,
  computerProgress: 0,
  score: 0,
  streak: 0,
  bestStreak: 0,
  errors: 0,
  typedChars: 0,
  feedback: "none",
};

export function clampPercent(value: number): number {
  return Math.min(finishLine, Math.max(0, value));
}

/** Both cars back on the line and the countdown from 3. */
export function startRace(): RaceState {
  return { ...raceAtMenu, phase: "countdown" };
}

/** One step of the countdown; at 0 the clock is set, the first target drawn and the race is on. */
export function stepCountdown(race: RaceState, difficulty: RaceDifficulty, pool: readonly string[], random: Random): RaceState {
  if (race.phase !== "countdown") return race;
  const countdown = race.countdown - 1;
  if (countdown > 0) return { ...race, countdown };
  return {
    ...race,
    countdown: 0,
    phase: "playing",
    timeLeft: difficulty.timeLimit,
    target: pickDifferent(pool, undefined, random),
  };
}

export function tickRaceClock(race: RaceState): RaceState {
  if (race.phase !== "playing") return race;
  const timeLeft = tickRoundClock(race.timeLeft);
  return { ...race, timeLeft, phase: timeLeft === 0 ? "finished" : "playing" };
}

/** The race ends the moment either car reaches the line. */
function finishAtLine(race: RaceState): RaceState {
  const crossed = race.playerProgress >= finishLine || race.computerProgress >= finishLine;
  return crossed ? { ...race, phase: "finished" } : race;
}

/** The computer car's timer: at least its speed each tick, plus a random share of its variance. */
export function tickComputer(race: RaceState, difficulty: RaceDifficulty, random: Random): RaceState {
  if (race.phase !== "playing") return race;
  const gain = difficulty.aiSpeed + random() * difficulty.aiVariance;
  return finishAtLine({ ...race, computerProgress: clampPercent(race.computerProgress + gain) });
}

/** Modifier keys and Tab keep their default action; Escape skips; every other key is judged. */
export type RaceKeyRole = "ignored" | "skip" | "judged";

const keysLeftAlone = new Set([...browserKeys, "Shift"]);

export function raceKeyRole(key: string): RaceKeyRole {
  if (keysLeftAlone.has(key)) return "ignored";
  return key === "Escape" ? "skip" : "judged";
}

/** Another target, without penalty and without breaking the streak. */
export function skipTarget(race: RaceState, pool: readonly string[], random: Random): RaceState {
  if (race.phase !== "playing") return race;
  return { ...race, target: pickDifferent(pool, race.target, random), feedback: "none" };
}

/** Extra progress and points for a key typed in a streak; the streak counts the keys before it. */
export function streakBonus(streak: number): number {
  return Math.min(maxStreakBonus, Math.floor(streak / 3));
}

/** A typed text is right only when it is the whole target. */
export function judgeKey(
  race: RaceState,
  typed: string,
  difficulty: RaceDifficulty,
  pool: readonly string[],
  random: Random,
): RaceState {
  if (race.phase !== "playing") return race;
  if (typed !== race.target) {
    return {
      ...race,
      playerProgress: clampPercent(race.playerProgress - difficulty.wrongPenalty),
      errors: race.errors + 1,
      streak: 0,
      feedback: "wrong",
    };
  }
  const bonus = streakBonus(race.streak);
  const streak = race.streak + 1;
  return finishAtLine({
    ...race,
    playerProgress: clampPercent(race.playerProgress + difficulty.playerGain + bonus),
    score: race.score + pointsPerKey + pointsPerBonus * bonus,
    streak,
    bestStreak: Math.max(race.bestStreak, streak),
    typedChars: race.typedChars + typed.length,
    feedback: "correct",
    target: pickDifferent(pool, race.target, random),
  });
}

/** A judged key as the learner's progress keeps it; undefined once the race is over. */
export function raceJudgedKey(race: RaceState, keyValue: string): JudgedKey | undefined {
  if (race.phase !== "playing") return undefined;
  return creditedKey(keyValue, mapKey(keyValue) === race.target, litKeyValue({ currentKey: race.target }));
}

/** The countdown belongs to no round yet: keys are not judged until the race is on. */
export function racePhase(phase: RacePhase): GamePhase {
  return phase === "countdown" ? "menu" : phase;
}

/** The race as the learner's progress keeps it; it lasts until the clock runs out or a car crosses the line. */
export function raceItem(race: RaceState, level: string, difficulty: RaceDifficulty): FinishedItem {
  return roundItem("car", level, { seconds: difficulty.timeLimit, timeLeft: race.timeLeft }, race.typedChars, race.score);
}

export function clearFeedback(race: RaceState): RaceState {
  return race.feedback === "none" ? race : { ...race, feedback: "none" };
}

/** A tie goes to the learner. */
export function playerWins(race: RaceState): boolean {
  return race.playerProgress >= race.computerProgress;
}

export function resultMessage({ playerProgress: player, computerProgress: computer }: RaceState): string {
  if (player >= finishLine && computer < finishLine) return "You crossed the finish line!";
  if (computer >= finishLine && player < finishLine) return "AI won this round!";
  if (player === computer) return "Photo finish - it's a tie!";
  return player > computer ? "You won the race!" : "AI won this round!";
}

/** "Correct" on the result card: the score in tens, so streak bonuses raise it. */
export function correctFigure(score: number): number {
  return Math.round(score / pointsPerKey);
}
