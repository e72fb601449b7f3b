import type { CharacterPools, RaceLevel } from "../../dictionary/keyOutputPools.ts";
import { raceGameSelection } from "../../dictionary/screenSelections.ts";

export type RaceDifficultyKey = RaceLevel;

/** Progress is in percent of the track; the computer's figures are per tick of its timer. */
export interface RaceDifficulty {
  readonly label: string;
  readonly emoji: string;
  readonly description: string;
  readonly color: "emerald" | "blue" | "amber" | "rose";
  readonly timeLimit: number;
  readonly playerGain: number;
  readonly aiSpeed: number;
  readonly aiVariance: number;
  readonly wrongPenalty: number;
}

export const raceDifficulties: Readonly<Record<RaceDifficultyKey, RaceDifficulty>> = {
  beginner: {
    label: "Beginner",
    emoji: "🐣",
    description: "Single characters, slower AI opponent",
    color: "emerald",
    timeLimit: 75,
    playerGain: 10,
    aiSpeed: 0.32,
    aiVariance: 0.18,
    wrongPenalty: 0,
  },
  easy: {
    label: "Easy",
    emoji: "🚙",
    description: "Short combos, balanced racing",
    color: "blue",
    timeLimit: 70,
    playerGain: 9,
    aiSpeed: 0.45,
    aiVariance: 0.22,
    wrongPenalty: 1.5,
  },
  medium: {
    label: "Medium",
    emoji: "🏎️",
    description: "Complex graphemes, faster AI",
    color: "amber",
    timeLimit: 62,
    playerGain: 8,
    aiSpeed: 0.58,
    aiVariance: 0.28,
    wrongPenalty: 2.5,
  },
  hard: {
    label: "Hard",
    emoji: "🚀",
    description: "Expert patterns, relentless AI",
    color: "rose",
    timeLimit: 55,
    playerGain: 7,
    aiSpeed: 0.72,
    aiVariance: 0.34,
    wrongPenalty: 3.5,
  },
};

export const raceDifficultyKeys = Object.keys(raceDifficulties) as RaceDifficultyKey[];

const beginnerPool = ["က", "ခ", "ဂ", "င", "စ", "တ", "ဒ", "န", "ပ", "ဖ", "မ", "လ", "ၥ", "ည", "ဎ"];

/** Key outputs to race on until the dictionary's arrive, and for good when it cannot be read. */
export const fallbackRacePools: CharacterPools<RaceLevel> = {
  beginner: beginnerPool,
  easy: [...beginnerPool, "ၦ", "၊", "။", "ၩ", "ၪ", "ၫ"],
  medium: ["ၦ", "ၩ", "ၪ", "ၫ", "ၬ", "ၭ", "ၩ့", "ၪ့", "ၫ့", "ၧ", "ၨ", "ှူ", "ဗု", "ရွှ", "နီၪ"],
  hard: ["ဖျိၩ့", "နီၪ", "ၠွ", "ရွှ", "ဗု", "ှူ", "လီၫ", "ဒ္ဓ", "ၩ့", "ၪ့", "ၫ့", "၊", "။"],
};

export const raceDictionarySelection = raceGameSelection(fallbackRacePools);

/** The menu's short words for the computer car's pace. */
export function aiPaceLabel(aiSpeed: number): string {
  if (aiSpeed < 0.5) return "Slow";
  return aiSpeed < 0.65 ? "Medium" : "Fast";
}

export function penaltyLabel(wrongPenalty: number): string {
  return wrongPenalty === 0 ? "None" : `-${wrongPenalty}%`;
}
