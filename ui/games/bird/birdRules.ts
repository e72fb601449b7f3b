import { birdGameSelection } from "../../dictionary/screenSelections.ts";
import { keyOutputsOfBothLayers } from "../../dictionary/keyOutputCandidates.ts";
import type { BirdLevel, CharacterPools } from "../../dictionary/keyOutputPools.ts";
import { mapKey } from "../../keyboard/mapping.ts";
import type { JudgedKey } from "../../shell/progressPort.ts";
import {
  completeTarget,
  countTyped,
  leftmostTarget,
  recordMistake,
  roundFigures,
  type FieldDifficulty,
  type FieldRound,
  type FieldRules,
  type FieldTarget,
} from "../common/fieldRound.ts";
import { fieldJudgedKey } from "../common/fieldJudgedKey.ts";
import { browserKeys, judgedKeyOf } from "../common/gameKeys.ts";
import type { BirdGameStatus } from "../common/gameStatus.ts";
import { drawFrom, pickDifferent, type Random } from "../common/random.ts";
import type { FieldSize } from "../common/useFieldGame.ts";

export type BirdDifficulty = FieldDifficulty<BirdLevel>;

export const birdDifficulties: readonly BirdDifficulty[] = [
  { key: "easy", label: "Easy", spawnMs: 1500, speedMin: 70, speedMax: 95 },
  { key: "medium", label: "Medium", spawnMs: 1050, speedMin: 95, speedMax: 128 },
  { key: "hard", label: "Hard", spawnMs: 780, speedMin: 125, speedMax: 170 },
];

const easyPool = ["က", "ခ", "ဂ", "င", "စ", "ည", "တ", "န", "ပ", "ဖ", "ဘ", "မ", "လ"];
const mediumPool = [...easyPool, "ၦ", "ၥ", "ဎ", "၊", "။"];

/** The characters each level draws from until the dictionary has been read. */
export const fallbackBirdPools: CharacterPools<BirdLevel> = {
  easy: easyPool,
  medium: mediumPool,
  hard: [...mediumPool, "ဖျိၩ့", "နီၪ", "ရွှ", "ဗု", "ှူ"],
};

/** The dictionary's key outputs on both layers, by length, with the built-in pools where none are found. */
export const birdPoolSelection = birdGameSelection(keyOutputsOfBothLayers, fallbackBirdPools);

export interface BalloonColour {
  readonly top: string;
  readonly bottom: string;
  readonly border: string;
}

export const balloonColours: readonly BalloonColour[] = [
  { top: "#fde047", bottom: "#eab308", border: "#eab308" },
  { top: "#f9a8d4", bottom: "#ec4899", border: "#ec4899" },
  { top: "#c4b5fd", bottom: "#8b5cf6", border: "#8b5cf6" },
  { top: "#7dd3fc", bottom: "#a5b4fc", border: "#818cf8" },
  { top: "#67e8f9", bottom: "#06b6d4", border: "#06b6d4" },
  { top: "#6ee7b7", bottom: "#10b981", border: "#10b981" },
];

/** One bird on the field, carrying a balloon with one key output. */
export interface FlyingBird extends FieldTarget {
  readonly char: string;
  readonly color: BalloonColour;
}

export type BirdRound = FieldRound<FlyingBird>;

export const unmeasuredBirdField: FieldSize = { width: 1100, height: 370 };
export const lowestBirdField = 180;
/** A bird's centre this far past the left edge has long left the view: it got away. */
export const birdMissBelowX = -112;
export const birdFeedbackMs = 280;

/** What the next key should type: the leftmost bird's character, or "" with no bird. */
export function nextTargetChar(birds: readonly FlyingBird[]): string {
  return leftmostTarget(birds)?.char ?? "";
}

/** A new bird beyond the right edge, carrying a character other than the current target where it can. */
export function spawnBird(
  id: number,
  birds: readonly FlyingBird[],
  pool: readonly string[],
  difficulty: BirdDifficulty,
  field: FieldSize,
  random: Random,
): FlyingBird | undefined {
  const char = pickDifferent(pool, nextTargetChar(birds), random);
  if (char === "") return undefined;
  const lowestTop = Math.max(12, field.height - 176);
  return {
    id,
    char,
    x: field.width + 90,
    y: 8 + random() * (lowestTop - 8),
    speed: difficulty.speedMin + random() * (difficulty.speedMax - difficulty.speedMin),
    color: drawFrom(balloonColours, random),
  };
}

export function birdRules(
  difficulty: BirdDifficulty,
  pool: readonly string[],
  field: FieldSize,
  random: Random,
): FieldRules<FlyingBird> {
  return {
    spawnMs: difficulty.spawnMs,
    missBelowX: birdMissBelowX,
    spawn: (id, birds) => spawnBird(id, birds, pool, difficulty, field, random),
  };
}

/** Points for a bird hit with the run of hits at `combo` (counting this hit): 10, 12, 14 ... up to 30. */
export function birdPoints(combo: number): number {
  return 10 + Math.min(20, 2 * (combo - 1));
}

/** A typed character hits the leftmost bird that carries it, even one not yet in view. */
function birdHit(round: BirdRound, typed: string): FlyingBird | undefined {
  return leftmostTarget(round.targets, (bird) => bird.char === typed);
}

export function judgeBirdKey(round: BirdRound, keyToken: string, typed: string): BirdRound {
  const hit = birdHit(round, typed);
  const feedback = { keyToken, mappedChar: typed, matched: hit !== undefined };
  return hit ? completeTarget(countTyped(round, typed), hit, birdPoints, feedback) : recordMistake(round, feedback);
}

const keysLeftAlone = new Set([...browserKeys, "Escape"]);

/** What a key press does in play; undefined for keys the game leaves alone. */
export function birdKeyUpdate(keyValue: string): ((round: BirdRound) => BirdRound) | undefined {
  if (keysLeftAlone.has(keyValue)) return undefined;
  const judged = judgedKeyOf(keyValue);
  return judged && ((round) => judgeBirdKey(round, judged.keyToken, judged.typed));
}

/** A key press as the learner's progress keeps it: a miss counts against the leftmost bird's character. */
export function birdJudgedKey(round: BirdRound, keyValue: string): JudgedKey | undefined {
  if (birdKeyUpdate(keyValue) === undefined) return undefined;
  const hit = birdHit(round, mapKey(keyValue)) !== undefined;
  return fieldJudgedKey(keyValue, hit, leftmostTarget(round.targets)?.char);
}

export function birdStatus(round: BirdRound): BirdGameStatus {
  return { ...roundFigures(round), nextTargetChar: nextTargetChar(round.targets), missedBirds: round.missed };
}
