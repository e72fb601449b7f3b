import { learnerTextsLevel, weakKeysLessonLevel } from "../shell/progressPort.ts";

/** Lesson levels in the order the level selector lists them. */
export const lessonLevelIds = ["beginner", "intermediate", "advanced", "expert"] as const;

export type LessonLevelId = (typeof lessonLevelIds)[number];

export const levelLabels: Readonly<Record<LessonLevelId, string>> = {
  beginner: "Beginner",
  intermediate: "Intermediate",
  advanced: "Advanced",
  expert: "Expert",
};

/** The exercise texts of every level, in order; a set the lesson screen uses never has an empty level. */
export type LessonSet = Readonly<Record<LessonLevelId, readonly string[]>>;

export function isLessonLevelId(value: string): value is LessonLevelId {
  return (lessonLevelIds as readonly string[]).includes(value);
}

/** The level made from the learner's own weakest keys, listed after the four catalogue levels. */
export const weakKeysLevel = weakKeysLessonLevel;
export const weakKeysLabel = "Weak keys";

/** The level made from the learner's own texts, listed last. */
export const myTextsLevel = learnerTextsLevel;
export const myTextsLabel = "My texts";

export type LessonChoice = LessonLevelId | typeof weakKeysLevel | typeof myTextsLevel;

export function isLessonChoice(value: string): value is LessonChoice {
  return value === weakKeysLevel || value === myTextsLevel || isLessonLevelId(value);
}
