import { keyOutputsOfBothLayers } from "../../dictionary/keyOutputCandidates.ts";
import type { DictionaryLoad } from "../../dictionary/loadDictionaryPool.ts";
import { underwaterGameSelection } from "../../dictionary/screenSelections.ts";
import { longestFirst, type SeaWord } from "../../dictionary/seaWords.ts";
import { mapKey } from "../../keyboard/mapping.ts";
import type { JudgedKey } from "../../shell/progressPort.ts";
import {
  completeTarget,
  countTyped,
  leftmostTarget,
  loseTargets,
  recordMistake,
  roundFigures,
  type FieldDifficulty,
  type FieldRound,
  type FieldRules,
  type FieldTarget,
} from "../common/fieldRound.ts";
import { fieldJudgedKey } from "../common/fieldJudgedKey.ts";
import { browserKeys, judgedKeyOf } from "../common/gameKeys.ts";
import type { SeaGameStatus } from "../common/gameStatus.ts";
import { drawFrom, drawIndex, pickDifferent, type Random } from "../common/random.ts";
import type { FieldSize } from "../common/useFieldGame.ts";

export type SeaLevel = "easy" | "medium" | "hard";

export type SeaDifficulty = FieldDifficulty<SeaLevel>;

export const seaDifficulties: readonly SeaDifficulty[] = [
  { key: "easy", label: "Easy", spawnMs: 1700, speedMin: 56, speedMax: 84 },
  { key: "medium", label: "Medium", spawnMs: 1250, speedMin: 74, speedMax: 108 },
  { key: "hard", label: "Hard", spawnMs: 950, speedMin: 96, speedMax: 132 },
];

export interface SeaColours {
  readonly fill: string;
  readonly stroke: string;
  readonly accent: string;
}

export const seaPalette: readonly SeaColours[] = [
  { fill: "#22d3ee", stroke: "#0f766e", accent: "#ecfeff" },
  { fill: "#f472b6", stroke: "#9d174d", accent: "#ffe4f1" },
  { fill: "#a3e635", stroke: "#3f6212", accent: "#ecfccb" },
  { fill: "#f59e0b", stroke: "#92400e", accent: "#ffedd5" },
  { fill: "#60a5fa", stroke: "#1e3a8a", accent: "#dbeafe" },
];

export const creatureVariants = ["fish", "turtle", "jelly"] as const;
export type CreatureVariant = (typeof creatureVariants)[number];

/** Every key output, longest first, so a word splits into the fewest key presses. */
export const typableTokens: readonly string[] = longestFirst(keyOutputsOfBothLayers);

export const seaWordSelection = underwaterGameSelection(typableTokens);

/** One animal on the field, with the word in its bubble typed up to `progress` tokens. */
export interface SeaCreature extends FieldTarget {
  readonly word: string;
  readonly tokens: readonly string[];
  readonly progress: number;
  readonly colorIndex: number;
  readonly variant: CreatureVariant;
}

export type SeaRound = FieldRound<SeaCreature>;

export const unmeasuredSeaField: FieldSize = { width: 1100, height: 320 };
export const lowestSeaField = 190;
export const creatureMissBelowX = -130;
export const seaFeedbackMs = 320;

/** The animal to follow: the leftmost one. */
export function targetCreature(creatures: readonly SeaCreature[]): SeaCreature | undefined {
  return leftmostTarget(creatures);
}

export function nextTokenOf(creature: SeaCreature): string {
  return creature.tokens[creature.progress] ?? "";
}

/** A new animal beyond the right edge, with a word other than the target's where it can. */
export function spawnCreature(
  id: number,
  creatures: readonly SeaCreature[],
  words: readonly SeaWord[],
  difficulty: SeaDifficulty,
  field: FieldSize,
  random: Random,
): SeaCreature | undefined {
  const picked = pickDifferent(
    words.map(({ word }) => word),
    targetCreature(creatures)?.word,
    random,
  );
  const seaWord = words.find(({ word }) => word === picked);
  if (!seaWord) return undefined;
  const lowestTop = Math.max(24, field.height - 152);
  return {
    id,
    word: seaWord.word,
    tokens: seaWord.tokens,
    progress: 0,
    x: field.width + 132,
    y: 14 + random() * (lowestTop - 14),
    speed: difficulty.speedMin + random() * (difficulty.speedMax - difficulty.speedMin),
    colorIndex: drawIndex(seaPalette.length, random),
    variant: drawFrom(creatureVariants, random),
  };
}

export function seaRules(
  difficulty: SeaDifficulty,
  words: readonly SeaWord[],
  field: FieldSize,
  random: Random,
): FieldRules<SeaCreature> {
  return {
    spawnMs: difficulty.spawnMs,
    missBelowX: creatureMissBelowX,
    spawn: (id, creatures) => spawnCreature(id, creatures, words, difficulty, field, random),
  };
}

/** Points for a finished word of `tokenCount` tokens with the run of words at `combo` (counting this one). */
export function seaWordPoints(tokenCount: number, combo: number): number {
  return 16 + 3 * tokenCount + Math.min(30, 2 * combo);
}

/** Points for a token that does not yet finish its word. */
const partialTokenPoints = 3;

/** A typed output advances the leftmost animal whose next token it is, which need not be the target. */
function seaHit(round: SeaRound, typed: string): SeaCreature | undefined {
  return leftmostTarget(round.targets, (creature) => nextTokenOf(creature) === typed);
}

export function judgeSeaKey(round: SeaRound, keyToken: string, typed: string): SeaRound {
  const hit = seaHit(round, typed);
  const feedback = { keyToken, mappedToken: typed, matched: hit !== undefined };
  if (!hit) return recordMistake(round, feedback);
  const typedRound = countTyped(round, typed);
  const progress = hit.progress + 1;
  if (progress === hit.tokens.length) {
    return completeTarget(typedRound, hit, (combo) => seaWordPoints(hit.tokens.length, combo), feedback);
  }
  return {
    ...typedRound,
    targets: round.targets.map((creature) => (creature === hit ? { ...creature, progress } : creature)),
    score: round.score + partialTokenPoints,
    feedback,
  };
}

/** Escape gives up the target animal for one heart; with no animal it changes nothing. */
export function skipTarget(round: SeaRound): SeaRound {
  const target = targetCreature(round.targets);
  if (!target) return round;
  const without = { ...round, targets: round.targets.filter((creature) => creature !== target) };
  return { ...loseTargets(without, 1), feedback: { keyToken: "esc", mappedToken: "skip", matched: false } };
}

const keysLeftAlone = new Set(browserKeys);

/** What a key press does in play; undefined for keys the game leaves alone. */
export function seaKeyUpdate(keyValue: string): ((round: SeaRound) => SeaRound) | undefined {
  if (keysLeftAlone.has(keyValue)) return undefined;
  if (keyValue === "Escape") return skipTarget;
  const judged = judgedKeyOf(keyValue);
  return judged && ((round) => judgeSeaKey(round, judged.keyToken, judged.typed));
}

/**
 * A key press as the learner's progress keeps it: a miss counts against the next token of the target
 * animal, the one the field marks. Escape gives an animal up and is no judged key.
 */
export function seaJudgedKey(round: SeaRound, keyValue: string): JudgedKey | undefined {
  if (keyValue === "Escape" || seaKeyUpdate(keyValue) === undefined) return undefined;
  const target = targetCreature(round.targets);
  return fieldJudgedKey(keyValue, seaHit(round, mapKey(keyValue)) !== undefined, target && nextTokenOf(target));
}

export function seaStatus(round: SeaRound): SeaGameStatus {
  const target = targetCreature(round.targets);
  return {
    ...roundFigures(round),
    nextTargetToken: target ? nextTokenOf(target) : "",
    missedCreatures: round.missed,
    nextTargetWord: target?.word ?? "",
  };
}

/** What the menu says about the word list: still loading, why it failed, or nothing when words are ready. */
export function wordListMessage(load: DictionaryLoad<readonly SeaWord[]>): string | undefined {
  switch (load.status) {
    case "loading":
      return undefined;
    case "failed":
      if (load.httpStatus !== undefined) return `Failed to load words (${load.httpStatus})`;
      return load.reason ?? "Failed to load words";
    case "loaded":
      return load.pool.length === 0 ? "No typable Lumbrasa words found in dictionary data." : undefined;
  }
}
