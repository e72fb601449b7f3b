import type { GamePhase } from "./gamePhase.ts";
import { roundSeconds } from "./roundClock.ts";

/** The last judged key of a moving-target game; the bird game names its output a char, the sea game a token. */
export type TypedFeedback =
  | { readonly keyToken: string; readonly mappedChar: string; readonly matched: boolean }
  | { readonly keyToken: string; readonly mappedToken: string; readonly matched: boolean };

export function feedbackOutput(feedback: TypedFeedback): string {
  return "mappedChar" in feedback ? feedback.mappedChar : feedback.mappedToken;
}

export interface RoundFigures {
  readonly gameState: GamePhase;
  readonly timeLeft: number;
  readonly timerPercent: number;
  readonly score: number;
  readonly combo: number;
  readonly lives: number;
  readonly typedFeedback: TypedFeedback | undefined;
}

export interface BirdGameStatus extends RoundFigures {
  readonly nextTargetChar: string;
  readonly missedBirds: number;
}

export interface SeaGameStatus extends RoundFigures {
  readonly nextTargetToken: string;
  readonly missedCreatures: number;
  readonly nextTargetWord: string;
}

/** The live figures a moving-target game reports to its route frame. */
export type GameStatus = BirdGameStatus | SeaGameStatus;

export const startingLives = 5;

const startingFigures: RoundFigures = {
  gameState: "menu",
  timeLeft: roundSeconds,
  timerPercent: 100,
  score: 0,
  combo: 0,
  lives: startingLives,
  typedFeedback: undefined,
};

export const initialBirdStatus: BirdGameStatus = { ...startingFigures, nextTargetChar: "", missedBirds: 0 };

export const initialSeaStatus: SeaGameStatus = {
  ...startingFigures,
  nextTargetToken: "",
  missedCreatures: 0,
  nextTargetWord: "",
};

/** The figures every status strip shows, whichever game reports them. */
export function statusNextTarget(status: GameStatus): string {
  return "nextTargetChar" in status ? status.nextTargetChar : status.nextTargetToken;
}

export function statusMissed(status: GameStatus): number {
  return "missedBirds" in status ? status.missedBirds : status.missedCreatures;
}
