import type { FinishedItem, JudgedKey } from "../../shell/progressPort.ts";
import { fieldJudgedKey } from "../common/fieldJudgedKey.ts";
import { frameStep } from "../common/frameStep.ts";
import { browserKeys, judgedKeyOf } from "../common/gameKeys.ts";
import { sameItemIds } from "../common/itemIds.ts";
import { noSpawnYet } from "../common/noSpawnYet.ts";
import { drawFrom, type Random } from "../common/random.ts";
import { roundSeconds, tickRoundClock } from "../common/roundClock.ts";
import { roundItem } from "../common/roundProgress.ts";
import { fruitColors, fruitSpeeds, type FruitColor } from "./fruitTables.ts";

/** One character in flight: `x` in percent of the arena width, `y` in px from its top, speeds per step. */
export interface Fruit {
  readonly id: number;
  readonly char: string;
  readonly x: number;
  readonly y: number;
  readonly vx: number;
  readonly vy: number;
  /** Added to `vy` each step: the throw's own, so a resized arena never bends a flight under way. */
  readonly gravity: number;
  readonly color: FruitColor;
}

/** The effect drawn where a fruit was cut. */
export interface Slash {
  readonly id: number;
  readonly x: number;
  readonly y: number;
  readonly char: string;
}

export interface FruitRound {
  readonly score: number;
  readonly combo: number;
  readonly maxCombo: number;
  readonly missed: number;
  /** Fruits cut this round; the score no longer tells, as combos earn extra. */
  readonly sliced: number;
  readonly lives: number;
  readonly timeLeft: number;
  /** Characters typed by the round's slices. */
  readonly typedChars: number;
  readonly fruits: readonly Fruit[];
  readonly slashes: readonly Slash[];
  readonly lastFruitId: number;
  readonly lastSlashId: number;
  /** Frame time of the latest spawn; `noSpawnYet` until the first. */
  readonly lastSpawnTime: number;
}

/** What the frame loop needs besides the round itself. */
export interface FruitFrameSettings {
  readonly characters: readonly string[];
  readonly spawnIntervalMs: number;
  readonly motionMultiplier: number;
  readonly arenaHeight: number;
}

export const startingLives = 5;
/** Motion is given per step of this many ms of animation time. */
const stepMs = 16;
/** A frame after a long pause moves things by at most this many steps. */
const maxStepsPerFrame = 3;
const gravityPerStep = 0.12;
/** Fruits start this far below the arena's bottom edge and are lost this far below it. */
const spawnDepth = 20;
const lossDepth = 60;
/** How far below the arena's top a fruit's centre may rise: half a fruit (see fruit.css) and a margin. */
export const topClearance = 36;
/** The sides a fruit's centre keeps within, in percent of the arena's width. */
const leftmostX = 10;
const rightmostX = 90;
const weakestThrow = 6;
const throwRange = 4;
const fastestMotion = Math.max(...Object.values(fruitSpeeds).map((speed) => speed.motionMultiplier));
/** How high the strongest throw at the fastest speed rises before its throw is scaled. */
const highestRise = ((weakestThrow + throwRange) * fastestMotion) ** 2 / (2 * gravityPerStep * fastestMotion);

/**
 * Throws scale with the arena's height, speed and gravity alike, so a flight takes as long in any window
 * and the strongest throw at the fastest speed just reaches the top clearance: no fruit leaves the arena.
 */
export function throwScale(arenaHeight: number): number {
  return Math.max(0, arenaHeight + spawnDepth - topClearance) / highestRise;
}

export const freshFruitRound: FruitRound = {
  score: 0,
  combo: 0,
  maxCombo: 0,
  missed: 0,
  sliced: 0,
  lives: startingLives,
  timeLeft: roundSeconds,
  typedChars: 0,
  fruits: [],
  slashes: [],
  lastFruitId: 0,
  lastSlashId: 0,
  lastSpawnTime: noSpawnYet,
};

export function isRoundOver(round: FruitRound): boolean {
  return round.lives === 0 || round.timeLeft === 0;
}

/** A new fruit thrown up from below the arena at a random place, strength and colour. */
export function spawnFruit(round: FruitRound, settings: FruitFrameSettings, random: Random): FruitRound {
  const motion = settings.motionMultiplier;
  const scale = throwScale(settings.arenaHeight);
  const char = drawFrom(settings.characters, random);
  const color = drawFrom(fruitColors, random);
  const x = leftmostX + (rightmostX - leftmostX) * random();
  const drift = (random() - 0.5) * 1.5 * motion;
  const vy = -(weakestThrow + throwRange * random()) * motion * scale;
  const gravity = gravityPerStep * motion * scale;
  // A drift that would carry the fruit past a side before it falls out is held to reach that side.
  const fallSteps = Math.sqrt((2 * (vy * vy / (2 * gravity) + lossDepth - spawnDepth)) / gravity);
  const flightSteps = -vy / gravity + fallSteps;
  const vx = Math.min((rightmostX - x) / flightSteps, Math.max((leftmostX - x) / flightSteps, drift));
  const fruit: Fruit = { id: round.lastFruitId + 1, char, color, x, y: settings.arenaHeight + spawnDepth, vx, vy, gravity };
  return { ...round, fruits: [...round.fruits, fruit], lastFruitId: fruit.id };
}

/** One display frame: maybe a new fruit, everything moved under gravity, fruits below the arena lost. */
export function advanceFrame(
  round: FruitRound,
  frameTime: number,
  previousFrameTime: number,
  settings: FruitFrameSettings,
  random: Random,
): FruitRound {
  const dt = frameStep(frameTime, previousFrameTime, stepMs, maxStepsPerFrame);
  const spawned =
    frameTime - round.lastSpawnTime > settings.spawnIntervalMs
      ? spawnFruit({ ...round, lastSpawnTime: frameTime }, settings, random)
      : round;
  const lossLine = settings.arenaHeight + lossDepth;
  const fruits: Fruit[] = [];
  for (const fruit of spawned.fruits) {
    const vy = fruit.vy + fruit.gravity * dt;
    const y = fruit.y + vy * dt;
    if (y <= lossLine) fruits.push({ ...fruit, x: fruit.x + fruit.vx * dt, y, vy });
  }
  const lost = spawned.fruits.length - fruits.length;
  if (lost === 0) return { ...spawned, fruits };
  return {
    ...spawned,
    fruits,
    missed: spawned.missed + lost,
    lives: Math.max(0, spawned.lives - lost),
    combo: 0,
  };
}

/** Whether a frame changed what the arena draws beyond where fruits are: fruits came or fell out. */
export function frameRedrawsArena(before: FruitRound, after: FruitRound): boolean {
  return !sameItemIds(before.fruits, after.fruits);
}

/** The lowest fruit that qualifies; of two at the same height the earlier one. */
function lowestFruit(fruits: readonly Fruit[], qualifies: (fruit: Fruit) => boolean = () => true): Fruit | undefined {
  let lowest: Fruit | undefined;
  for (const fruit of fruits) {
    if (qualifies(fruit) && (lowest === undefined || fruit.y > lowest.y)) lowest = fruit;
  }
  return lowest;
}

/** A combo is announced in the arena, and starts to pay, from this many slices in a row. */
export const comboFrom = 3;
const largestComboBonus = 10;

/**
 * The extra points of a slice that makes a run of `combo`: the run's length once the arena announces it,
 * so a longer run pays more, up to 10, which doubles an easy slice and never outweighs a hard one twice.
 */
export function comboBonus(combo: number): number {
  return combo >= comboFrom ? Math.min(combo, largestComboBonus) : 0;
}

/**
 * A typed text cuts the lowest fruit that carries it and leaves a slash in its place; the slice earns its
 * points and the combo's bonus. A text that no fruit carries changes nothing, not even the combo.
 */
export function sliceFruit(round: FruitRound, typed: string, pointsPerSlice: number): FruitRound {
  const target = lowestFruit(round.fruits, (fruit) => fruit.char === typed);
  if (target === undefined) return round;
  const combo = round.combo + 1;
  const slash: Slash = { id: round.lastSlashId + 1, x: target.x, y: target.y, char: target.char };
  return {
    ...round,
    score: round.score + pointsPerSlice + comboBonus(combo),
    sliced: round.sliced + 1,
    typedChars: round.typedChars + typed.length,
    combo,
    maxCombo: Math.max(round.maxCombo, combo),
    fruits: round.fruits.filter((fruit) => fruit !== target),
    slashes: [...round.slashes, slash],
    lastSlashId: slash.id,
  };
}

export function removeSlash(round: FruitRound, id: number): FruitRound {
  return { ...round, slashes: round.slashes.filter((slash) => slash.id !== id) };
}

export function tickFruitClock(round: FruitRound): FruitRound {
  return { ...round, timeLeft: tickRoundClock(round.timeLeft) };
}

const keysLeftAlone = new Set([...browserKeys, "Escape", "Shift"]);

/** Whether a key press is judged; the others keep their default action. */
export function isSlicingKey(key: string): boolean {
  return !keysLeftAlone.has(key);
}

/**
 * A key press as the learner's progress keeps it. A miss counts against the lowest fruit's character: the
 * game cuts the lowest of equal fruits first, and the lowest is the next to fall out. Key names that type
 * no character (Enter, arrows) slice nothing and are not kept.
 */
export function fruitJudgedKey(round: FruitRound, keyValue: string): JudgedKey | undefined {
  const judged = isSlicingKey(keyValue) ? judgedKeyOf(keyValue) : undefined;
  if (judged === undefined) return undefined;
  const hit = lowestFruit(round.fruits, (fruit) => fruit.char === judged.typed) !== undefined;
  return fieldJudgedKey(keyValue, hit, lowestFruit(round.fruits)?.char);
}

/** The round as the learner's progress keeps it. */
export function fruitRoundItem(round: FruitRound, difficulty: string): FinishedItem {
  return roundItem("fruit", difficulty, { seconds: roundSeconds, timeLeft: round.timeLeft }, round.typedChars, round.score);
}
