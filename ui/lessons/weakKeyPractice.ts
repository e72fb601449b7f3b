import { isTypable } from "../dictionary/typability.ts";
import { mapKey } from "../keyboard/mapping.ts";
import { lessonLevelIds, type LessonSet } from "./lessonLevels.ts";

/** Texts chosen for each weak key. */
export const textsPerKey = 5;
/** Longer texts dilute the practice with other keys. */
export const longestPracticeText = 24;

/**
 * Exercises for the weak keys `weakKeyValues` (weakest first): for each key in turn, texts of `pool` holding
 * what it types, drawn at random among the short typable ones and each used once.
 */
export function weakKeyExercises(pool: readonly string[], weakKeyValues: readonly string[], random: () => number): string[] {
  const candidates = [...new Set(pool)].filter((text) => text.length > 1 && text.length <= longestPracticeText && isTypable(text));
  const chosen = new Set<string>();
  for (const keyValue of weakKeyValues) {
    const output = mapKey(keyValue);
    const holding = candidates.filter((text) => text.includes(output) && !chosen.has(text));
    for (let count = 0; count < textsPerKey && holding.length > 0; count += 1) {
      const [text] = holding.splice(Math.floor(random() * holding.length), 1);
      chosen.add(text!);
    }
  }
  return [...chosen];
}

export interface WeakKeyPractice {
  /** What the weak keys type, weakest first; empty when there was too little history to tell. */
  readonly keyOutputs: readonly string[];
  readonly exercises: readonly string[];
}

/** The weak-key level over every text of `lessons`; the beginner drills while weak keys are unknown. */
export function weakKeyPractice(lessons: LessonSet, weakKeyValues: readonly string[] | undefined, random: () => number): WeakKeyPractice {
  const exercises = weakKeyValues === undefined ? [] : weakKeyExercises(lessonLevelIds.flatMap((level) => lessons[level]), weakKeyValues, random);
  if (exercises.length === 0) return { keyOutputs: [], exercises: lessons.beginner };
  return { keyOutputs: weakKeyValues!.map(mapKey), exercises };
}
