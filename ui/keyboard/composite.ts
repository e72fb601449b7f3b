// Composite units: two-code-unit sequences of a target text that the learner is asked for, and that a
// single key press completes, as one unit. Three end in an ASAT, which no key types.

const asat = "\u103A";
const ra = "\u101B";
const medialHa = "\u103E";
/** The unit reported for RA + medial HA: the single character on Shift+A. */
const raWithMedialHaUnit = "\u1061";

interface CompositeUnit {
  /** The two code units as they stand in the target text. */
  readonly sequence: string;
  /** What the learner is asked to type for them. */
  readonly unit: string;
}

const compositeUnits: readonly CompositeUnit[] = [
  { sequence: "\u1063" + asat, unit: "\u1063\u103A" },
  { sequence: ra + medialHa, unit: raWithMedialHaUnit },
  { sequence: "\u1062" + asat, unit: "\u1062\u103A" },
  { sequence: "\u1065" + asat, unit: "\u1065\u103A" },
];

/** Units made of a base that a key types followed by an ASAT that no key types. */
const baseWithAsatUnits: ReadonlySet<string> = new Set(
  compositeUnits.filter(({ sequence }) => sequence.endsWith(asat)).map(({ unit }) => unit),
);

/**
 * The unit the learner must type next, or undefined once `typed` is as long as `target`.
 * Only the length of `typed` counts; its content is not compared.
 */
export function nextExpectedUnit(target: string, typed: string): string | undefined {
  return nextUnitAndText(target, typed)?.unit;
}

/**
 * The code units of the target that the next unit stands for: the unit itself, except for RA + medial
 * HA, whose unit is another character. A screen that builds the target's own text appends these.
 */
export function nextExpectedText(target: string, typed: string): string | undefined {
  return nextUnitAndText(target, typed)?.sequence;
}

function nextUnitAndText(target: string, typed: string): CompositeUnit | undefined {
  const position = typed.length;
  if (position >= target.length) return undefined;
  const pair = target.slice(position, position + 2);
  const single = target.charAt(position);
  return compositeUnits.find(({ sequence }) => sequence === pair) ?? { sequence: single, unit: single };
}

export interface CompositeResult {
  /** The running text with what the keys actually typed. */
  readonly newInput: string;
  /** The running text as the units the learner was asked for. */
  readonly newMappedInput: string;
  /** False when the key press does not complete a composite unit; both texts are then `current`. */
  readonly handled: boolean;
}

/** Completes a composite unit from the one key output that starts it. */
export function applyCompositeInput(
  expected: string,
  typed: string,
  current: string,
  target: string,
): CompositeResult {
  if (expected === raWithMedialHaUnit && typed === ra) {
    return { newInput: current + ra + medialHa, newMappedInput: current + raWithMedialHaUnit, handled: true };
  }
  const asatFollowsInTarget = target.charAt(current.length + 1) === asat;
  if (baseWithAsatUnits.has(expected) && typed === expected.charAt(0) && asatFollowsInTarget) {
    return { newInput: current + typed, newMappedInput: current + expected, handled: true };
  }
  return { newInput: current, newMappedInput: current, handled: false };
}
