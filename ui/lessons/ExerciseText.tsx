import { memo } from "react";
import { placedCodePoints } from "../keyboard/codePoints.ts";

function characterClass(position: number, character: string, typed: string): string {
  if (position < typed.length) return typed[position] === character ? "dict-char-correct" : "dict-char-wrong";
  return position === typed.length ? "dict-char-current" : "dict-char-pending";
}

/** The exercise text, one box per code point so that combining marks stand beside their base. */
export const ExerciseText = memo(function ExerciseText({ text, typed }: { text: string; typed: string }) {
  return (
    <div className="dict-target-word lesson-target-word" data-testid="exercise-text">
      {placedCodePoints(text).map(({ character, offset }) => (
        <span key={offset} className={characterClass(offset, character, typed)} data-space={character === " " || undefined}>
          {character}
        </span>
      ))}
    </div>
  );
});
