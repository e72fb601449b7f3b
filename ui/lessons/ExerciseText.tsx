import { memo } from "react";
import { drawnStretch, placedCodePoints } from "../keyboard/codePoints.ts";

function characterClass(position: number, character: string, typed: string): string {
  if (position < typed.length) return typed[position] === character ? "dict-char-correct" : "dict-char-wrong";
  return position === typed.length ? "dict-char-current" : "dict-char-pending";
}

/** The exercise text, one box per code point so that combining marks stand beside their base. */
export const ExerciseText = memo(function ExerciseText({ text, typed }: { text: string; typed: string }) {
  const { start, end } = drawnStretch(text.length, typed.length);
  return (
    <div className="dict-target-word lesson-target-word" data-testid="exercise-text">
      {start > 0 && <span aria-hidden="true">…</span>}
      {placedCodePoints(text, start, end).map(({ character, offset }) => (
        <span key={offset} className={characterClass(offset, character, typed)} data-space={character === " " || undefined}>
          {character}
        </span>
      ))}
      {end < text.length && <span aria-hidden="true">…</span>}
    </div>
  );
});
