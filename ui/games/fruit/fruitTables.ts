import type { CharacterPools, FruitLevel } from "../../dictionary/keyOutputPools.ts";
import { fruitGameSelection } from "../../dictionary/screenSelections.ts";

export type FruitDifficultyKey = FruitLevel;

export interface FruitDifficulty {
  readonly label: string;
  readonly menuText: string;
  /** The pools whose characters are in play, concatenated in this order with repeats kept. */
  readonly pools: readonly FruitLevel[];
  readonly baseSpawnIntervalMs: number;
  readonly pointsPerSlice: number;
}

export const fruitDifficulties: Readonly<Record<FruitDifficultyKey, FruitDifficulty>> = {
  easy: {
    label: "Easy",
    menuText: "Single characters only, slower spawn rate. 5 lives.",
    pools: ["easy"],
    baseSpawnIntervalMs: 1400,
    pointsPerSlice: 10,
  },
  medium: {
    label: "Medium",
    menuText: "Includes numbers and rare characters, moderate speed.",
    pools: ["easy", "medium"],
    baseSpawnIntervalMs: 1000,
    pointsPerSlice: 15,
  },
  hard: {
    label: "Hard",
    menuText: "Composite characters, fast spawning. Expert mode!",
    pools: ["easy", "medium", "hard"],
    baseSpawnIntervalMs: 700,
    pointsPerSlice: 20,
  },
};

export type FruitSpeedKey = "slow" | "normal" | "fast" | "veryFast";

export interface FruitSpeed {
  readonly label: string;
  readonly spawnMultiplier: number;
  readonly motionMultiplier: number;
  readonly description: string;
}

export const fruitSpeeds: Readonly<Record<FruitSpeedKey, FruitSpeed>> = {
  slow: {
    label: "Slow",
    spawnMultiplier: 0.6,
    motionMultiplier: 0.72,
    description: "Much slower fruit spawn and movement. Best for beginners.",
  },
  normal: { label: "Normal", spawnMultiplier: 1, motionMultiplier: 1, description: "Balanced fruit spawn speed." },
  fast: {
    label: "Fast",
    spawnMultiplier: 1.3,
    motionMultiplier: 1.12,
    description: "More fruits come quickly. Better for practice.",
  },
  veryFast: {
    label: "Very Fast",
    spawnMultiplier: 1.6,
    motionMultiplier: 1.25,
    description: "High intensity mode with rapid spawns.",
  },
};

/** Never more than four fruits a second, whatever the speed. */
const shortestSpawnIntervalMs = 250;

export function spawnIntervalMs(difficulty: FruitDifficultyKey, speed: FruitSpeedKey): number {
  const interval = fruitDifficulties[difficulty].baseSpawnIntervalMs / fruitSpeeds[speed].spawnMultiplier;
  return Math.max(shortestSpawnIntervalMs, Math.round(interval));
}

/** The characters until the dictionary's arrive, and for good when it cannot be read. */
export const fruitPools: CharacterPools<FruitLevel> = {
  easy: ["က", "ခ", "ဂ", "င", "စ", "ဆ", "ည", "တ", "ထ", "ဒ", "န", "ပ", "ဖ", "ဘ", "မ", "ယ", "ရ", "လ", "ဝ", "သ", "ဟ", "အ"],
  medium: ["ၩ", "ၪ", "ၫ", "ၬ", "ၭ", "ၦ", "ၥ", "ၧ", "ၨ", "၊", "။", "၁", "၂", "၃", "၄", "၅", "၆", "၇", "၈", "၉", "၀"],
  hard: ["ဖျိၩ့", "နီၪ", "ၠွ", "ရွှ", "ဗု", "ှူ", "လီၫ", "ဒ္ဓ", "ၩ့", "ၪ့", "ၫ့"],
};

export const fruitDictionarySelection = fruitGameSelection(fruitPools);

/** What a fruit's character is drawn from: the difficulty's pools one after another. */
export function charactersInPlay(pools: CharacterPools<FruitLevel>, difficulty: FruitDifficultyKey): string[] {
  return fruitDifficulties[difficulty].pools.flatMap((level) => pools[level]);
}

/** Diagonal gradients, top-left to bottom-right. */
export const fruitColors = [
  { name: "rose", from: "#fb7185", to: "#e11d48" },
  { name: "amber", from: "#fbbf24", to: "#d97706" },
  { name: "emerald", from: "#34d399", to: "#059669" },
  { name: "cyan", from: "#22d3ee", to: "#0891b2" },
  { name: "violet", from: "#a78bfa", to: "#7c3aed" },
  { name: "pink", from: "#f472b6", to: "#db2777" },
  { name: "blue", from: "#60a5fa", to: "#2563eb" },
  { name: "orange", from: "#fb923c", to: "#ea580c" },
] as const;

export type FruitColor = (typeof fruitColors)[number];

/** Where a slice's six particles fly, in px from its centre. */
export const particleOffsets: readonly { readonly x: number; readonly y: number }[] = [
  { x: 36, y: 0 },
  { x: 22, y: 30 },
  { x: -22, y: 30 },
  { x: -36, y: 0 },
  { x: -22, y: -30 },
  { x: 22, y: -30 },
];
