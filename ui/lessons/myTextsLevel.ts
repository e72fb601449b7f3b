import type { LearnerText } from "../dictionary/learnerText.ts";

/** One exercise of the "My texts" level: a piece of one of the learner's texts. */
export interface MyTextsExercise {
  readonly text: string;
  readonly textId: string;
  readonly title: string;
  /** 0-based position within its text. */
  readonly part: number;
  readonly parts: number;
}

/** Every exercise of every text, the texts in the order given and each text's exercises in order. */
export function myTextsExercises(texts: readonly LearnerText[]): MyTextsExercise[] {
  return texts.flatMap(({ id, title, exercises }) =>
    exercises.map((text, part) => ({ text, textId: id, title, part, parts: exercises.length })),
  );
}

/** What the exercise selector shows: the text's title, and which part of it when there are several. */
export function myTextsExerciseLabel({ title, part, parts }: MyTextsExercise): string {
  return parts === 1 ? title : `${title} ${part + 1}/${parts}`;
}

/**
 * The level's place as the progress store keeps it, and back: counted from the level's end. New texts come
 * first, so a place counted from the start would move to another exercise whenever the learner adds one.
 */
export function storedPlaceIndex(index: number, exerciseCount: number): number {
  return Math.max(0, exerciseCount - 1 - index);
}

/** Where practising one text starts: its first exercise not finished yet, else its first; undefined for an unknown text. */
export function practiseTextIndex(
  exercises: readonly MyTextsExercise[],
  textId: string,
  isFinished: (text: string) => boolean,
): number | undefined {
  const first = exercises.findIndex((exercise) => exercise.textId === textId);
  if (first < 0) return undefined;
  const unfinished = exercises.findIndex((exercise, index) => index >= first && exercise.textId === textId && !isFinished(exercise.text));
  return unfinished < 0 ? first : unfinished;
}
