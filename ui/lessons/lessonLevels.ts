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
