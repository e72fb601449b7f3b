import { drawnStretch, placedCodePoints } from "./codePoints.ts";

interface TargetLettersProps {
  readonly text: string;
  /** Code units typed so far: where the drawn stretch of a long text lies. */
  readonly typedLength: number;
  readonly className: string;
  readonly testId: string;
  /** The class of the box of the code point at `offset`. */
  readonly letterClass: (offset: number, character: string) => string;
}

/**
 * A Karen text to type, one box per code point so that combining marks stand beside their base. The boxes
 * are for the eye; a reader gets the drawn text as one string, not a node per letter.
 */
export function TargetLetters({ text, typedLength, className, testId, letterClass }: TargetLettersProps) {
  const { start, end } = drawnStretch(text.length, typedLength);
  return (
    <>
      <span className="visually-hidden" lang="pwo" data-testid={`${testId}-read`}>
        {text.slice(start, end)}
      </span>
      <div className={className} data-testid={testId} lang="pwo" aria-hidden="true">
        {start > 0 && <span>…</span>}
        {placedCodePoints(text, start, end).map(({ character, offset }) => (
          <span key={offset} className={letterClass(offset, character)} data-space={character === " " || undefined}>
            {character}
          </span>
        ))}
        {end < text.length && <span>…</span>}
      </div>
    </>
  );
}
