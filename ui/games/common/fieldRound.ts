import { frameStep } from "./frameStep.ts";
import type { GamePhase } from "./gamePhase.ts";
import { startingLives, type RoundFigures, type TypedFeedback } from "./gameStatus.ts";
import { sameItemIds } from "./itemIds.ts";
import { noSpawnYet } from "./noSpawnYet.ts";
import type { FinishedItem, ProgressScreen } from "../../shell/progressPort.ts";
import { roundSeconds, tickRoundClock, timeBarPercent } from "./roundClock.ts";
import { roundItem } from "./roundProgress.ts";

/** Something that drifts leftwards across a play field at its own speed. */
export interface FieldTarget {
  readonly id: number;
  /** Horizontal centre, px from the field's left edge. */
  readonly x: number;
  /** Top, px from the field's top edge. */
  readonly y: number;
  /** Leftward speed, px per second. */
  readonly speed: number;
}

/** One round of a game whose targets drift in from the right and cost a heart when they get away. */
export interface FieldRound<Target extends FieldTarget> {
  readonly phase: GamePhase;
  readonly timeLeft: number;
  readonly score: number;
  readonly combo: number;
  readonly bestCombo: number;
  readonly lives: number;
  /** Targets that got away or were given up. */
  readonly missed: number;
  readonly mistakes: number;
  /** Characters typed by the round's hits. */
  readonly typedChars: number;
  /** In spawn order. */
  readonly targets: readonly Target[];
  /** The id counter: how many targets this round has spawned. */
  readonly spawnedCount: number;
  /** Frame time of the last spawn (ms, page clock); `noSpawnYet` until the first. */
  readonly lastSpawnAt: number;
  readonly feedback: TypedFeedback | undefined;
}

/** A row of a game's difficulty table. */
export interface FieldDifficulty<Level extends string> {
  readonly key: Level;
  readonly label: string;
  /** Between new targets. */
  readonly spawnMs: number;
  /** Bounds of a target's speed, px per second. */
  readonly speedMin: number;
  readonly speedMax: number;
}

export interface FieldRules<Target extends FieldTarget> {
  readonly spawnMs: number;
  /** A target whose centre moves below this x has got away. */
  readonly missBelowX: number;
  /** A new target with the given id, or undefined when there is nothing to spawn. */
  readonly spawn: (id: number, targets: readonly Target[]) => Target | undefined;
}

/** A long pause (hidden window, busy machine) moves targets by at most this much flight per frame. */
const longestStepSeconds = 0.1;

function freshRound<Target extends FieldTarget>(phase: GamePhase): FieldRound<Target> {
  return {
    phase,
    timeLeft: roundSeconds,
    score: 0,
    combo: 0,
    bestCombo: 0,
    lives: startingLives,
    missed: 0,
    mistakes: 0,
    typedChars: 0,
    targets: [],
    spawnedCount: 0,
    lastSpawnAt: noSpawnYet,
    feedback: undefined,
  };
}

export function menuRound<Target extends FieldTarget>(): FieldRound<Target> {
  return freshRound("menu");
}

export function startFieldRound<Target extends FieldTarget>(): FieldRound<Target> {
  return freshRound("playing");
}

/** A round ends as soon as the clock reads 0 or the last heart is gone. */
function endIfOver<Target extends FieldTarget>(round: FieldRound<Target>): FieldRound<Target> {
  if (round.phase !== "playing" || (round.timeLeft > 0 && round.lives > 0)) return round;
  return { ...round, phase: "finished" };
}

/** Hearts lost to `count` targets that got away or were given up; the run of hits ends. */
export function loseTargets<Target extends FieldTarget>(round: FieldRound<Target>, count: number): FieldRound<Target> {
  if (count === 0) return round;
  return endIfOver({
    ...round,
    lives: Math.max(0, round.lives - count),
    combo: 0,
    missed: round.missed + count,
  });
}

/** One display frame: spawn when due, move every target, and count those that got away. */
export function advanceField<Target extends FieldTarget>(
  round: FieldRound<Target>,
  frameTime: number,
  previousFrameTime: number,
  rules: FieldRules<Target>,
): FieldRound<Target> {
  if (round.phase !== "playing") return round;
  const dt = frameStep(frameTime, previousFrameTime, 1000, longestStepSeconds);
  let { targets, spawnedCount, lastSpawnAt } = round;
  if (frameTime - lastSpawnAt >= rules.spawnMs) {
    const spawned = rules.spawn(spawnedCount + 1, targets);
    if (spawned) {
      targets = [...targets, spawned];
      spawnedCount += 1;
    }
    lastSpawnAt = frameTime;
  }
  const moved = targets.map((target) => ({ ...target, x: target.x - target.speed * dt }));
  const kept = moved.filter((target) => target.x >= rules.missBelowX);
  return loseTargets({ ...round, targets: kept, spawnedCount, lastSpawnAt }, moved.length - kept.length);
}

/**
 * Whether a frame changed what the field draws beyond where targets are: targets came or went (a miss
 * also costs a heart) or another one became the leftmost, which the games single out.
 */
export function frameRedrawsField<Target extends FieldTarget>(
  before: FieldRound<Target>,
  after: FieldRound<Target>,
): boolean {
  return (
    !sameItemIds(before.targets, after.targets) ||
    leftmostTarget(before.targets)?.id !== leftmostTarget(after.targets)?.id
  );
}

/** The one-second clock. */
export function tickFieldClock<Target extends FieldTarget>(round: FieldRound<Target>): FieldRound<Target> {
  if (round.phase !== "playing") return round;
  return endIfOver({ ...round, timeLeft: tickRoundClock(round.timeLeft) });
}

/** The first target with the smallest x among those that qualify; on a tie the earlier spawned. */
export function leftmostTarget<Target extends FieldTarget>(
  targets: readonly Target[],
  qualifies: (target: Target) => boolean = () => true,
): Target | undefined {
  let best: Target | undefined;
  for (const target of targets) {
    if (qualifies(target) && (best === undefined || target.x < best.x)) best = target;
  }
  return best;
}

/** A key that hit nothing: the run of hits ends. */
export function recordMistake<Target extends FieldTarget>(
  round: FieldRound<Target>,
  feedback: TypedFeedback,
): FieldRound<Target> {
  return { ...round, combo: 0, mistakes: round.mistakes + 1, feedback };
}

/** A hit that typed `text`. */
export function countTyped<Target extends FieldTarget>(round: FieldRound<Target>, text: string): FieldRound<Target> {
  return { ...round, typedChars: round.typedChars + text.length };
}

/** A target finished off: it leaves the field, the run grows and `points(combo)` is added for the new run. */
export function completeTarget<Target extends FieldTarget>(
  round: FieldRound<Target>,
  hit: Target,
  points: (combo: number) => number,
  feedback: TypedFeedback,
): FieldRound<Target> {
  const combo = round.combo + 1;
  return {
    ...round,
    targets: round.targets.filter((target) => target !== hit),
    combo,
    bestCombo: Math.max(round.bestCombo, combo),
    score: round.score + points(combo),
    feedback,
  };
}

export function clearFeedback<Target extends FieldTarget>(round: FieldRound<Target>): FieldRound<Target> {
  return round.feedback === undefined ? round : { ...round, feedback: undefined };
}

/** The result card's heading: the round ended with hearts left, or on the last one. */
export function roundResultTitle(lives: number): string {
  return lives > 0 ? "Time Up!" : "Game Over!";
}

/** The figures that both moving-target games report. */
export function roundFigures<Target extends FieldTarget>(round: FieldRound<Target>): RoundFigures {
  return {
    gameState: round.phase,
    timeLeft: round.timeLeft,
    timerPercent: timeBarPercent(round.timeLeft, roundSeconds),
    score: round.score,
    combo: round.combo,
    lives: round.lives,
    typedFeedback: round.feedback,
  };
}

/** The round as the learner's progress keeps it. */
export function fieldRoundItem<Target extends FieldTarget>(
  screen: ProgressScreen,
  level: string,
  round: FieldRound<Target>,
): FinishedItem {
  return roundItem(screen, level, { seconds: roundSeconds, timeLeft: round.timeLeft }, round.typedChars, round.score);
}
