import { memo } from "react";
import { drawnStretch } from "../keyboard/codePoints.ts";
import { progressPercent } from "../keyboard/typingStep.ts";
import { TargetLetters } from "../keyboard/TargetLetters.tsx";

function characterClass(position: number, character: string, typed: string): string {
  if (position < typed.length) return typed[position] === character ? "dict-char-correct" : "dict-char-wrong";
  return position === typed.length ? "dict-char-current" : "dict-char-pending";
}

/** For readers: what the colours of the boxes show, the typed part of the drawn text and how far along. */
function TypedSoFar({ text, typed }: { text: string; typed: string }) {
  const typedInStretch = typed.slice(drawnStretch(text.length, typed.length).start);
  return (
    <span className="visually-hidden" data-testid="exercise-typed-read">
      {typedInStretch === "" ? "Nothing typed yet" : <>Typed: <span lang="pwo">{typedInStretch}</span></>}
      {`, ${progressPercent(text, typed)}% done.`}
    </span>
  );
}

/** The exercise text, each code point coloured by how it was typed. */
export const ExerciseText = memo(function ExerciseText({ text, typed }: { text: string; typed: string }) {
  return (
    <>
      <TargetLetters
        text={text}
        typedLength={typed.length}
        className="dict-target-word lesson-target-word"
        testId="exercise-text"
        letterClass={(offset, character) => characterClass(offset, character, typed)}
      />
      <TypedSoFar text={text} typed={typed} />
    </>
  );
});
