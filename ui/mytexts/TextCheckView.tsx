import { Fragment, type ReactNode } from "react";
import type { TextCheck } from "../dictionary/textCheck.ts";
import type { NormalisedText } from "../dictionary/textNormalisation.ts";
import { standalone } from "../keyboard/codePoints.ts";
import { insertKeyLegend } from "../keyboard/typingStep.ts";
import { KeyCap } from "../shell/KeyCap.tsx";
import { counted } from "./textFacts.ts";

/**
 * The preview shows the start of a long text only: laying out a whole book in the page takes seconds, and
 * the counts above it cover the whole text.
 */
const longestPreview = 10_000;
/** Marks beyond these are left out: a foreign text would otherwise draw one element per letter. */
const mostMarks = 2000;
/** Exercises listed before the rest are only counted. */
const mostListed = 100;

function tidied({ invisibleRemoved, spacesRemoved, blankLinesRemoved }: NormalisedText): string | undefined {
  const parts = [
    invisibleRemoved > 0 ? counted(invisibleRemoved, "invisible character") : "",
    spacesRemoved > 0 ? counted(spacesRemoved, "extra space") : "",
    blankLinesRemoved > 0 ? counted(blankLinesRemoved, "blank line") : "",
  ].filter((part) => part !== "");
  if (parts.length === 0) return undefined;
  return `Tidied: removed ${parts.length === 1 ? parts[0] : `${parts.slice(0, -1).join(", ")} and ${parts.at(-1)}`}.`;
}

/** The start of the text with each character the insert key enters marked. */
function markedText(text: string, offsets: readonly { readonly offset: number; readonly character: string }[]): ReactNode[] {
  const end = Math.min(text.length, longestPreview);
  const pieces: ReactNode[] = [];
  let from = 0;
  for (const { offset, character } of offsets.slice(0, mostMarks)) {
    if (offset + character.length > end) break;
    pieces.push(text.slice(from, offset), <mark key={offset} className="mytexts-untypable">{character}</mark>);
    from = offset + character.length;
  }
  pieces.push(text.slice(from, end));
  return pieces;
}

/** What checking a text found: how it was tidied, what no key types, and its exercises. */
export function TextCheckView({ check }: { readonly check: TextCheck }) {
  if (check.kind === "refused") {
    return (
      <p className="mytexts-message outcome-message outcome-message-error" role="alert">
        This text cannot be saved. {check.reason}
      </p>
    );
  }
  const tidiedNote = tidied(check.normalised);
  const { exercises, inserted, insertedCounts } = check;
  return (
    <div className="mytexts-check" data-testid="text-check">
      {tidiedNote !== undefined && <p className="mytexts-note" data-testid="text-tidied">{tidiedNote}</p>}
      {inserted.length === 0 ? (
        <p className="mytexts-note" data-testid="text-untypable">Every character of this text is typed by a key of the layout.</p>
      ) : (
        <p className="mytexts-note mytexts-note-warning" data-testid="text-untypable">
          {counted(inserted.length, "character")} no key types:{" "}
          {insertedCounts.map(({ character, count }, index) => (
            <Fragment key={character}>
              {index > 0 && ", "}
              <span className="mytexts-untypable-char" lang="pwo">
                {standalone(character)}
              </span> {"\u00D7"} {count}
            </Fragment>
          ))}
          . Press <KeyCap legend={insertKeyLegend} /> to insert each as you type.
        </p>
      )}
      <div className="mytexts-preview" tabIndex={0} role="region" aria-label="The text as it will be saved">
        <span lang="pwo">{markedText(check.normalised.text, inserted)}</span>
      </div>
      {check.normalised.text.length > longestPreview && (
        <p className="mytexts-note">{`Shown above: the first ${longestPreview.toLocaleString("en")} of ${counted(check.normalised.text.length, "character")}.`}</p>
      )}
      <p className="mytexts-note">{`Splits into ${counted(exercises.length, "exercise")}:`}</p>
      <ol className="mytexts-exercises" tabIndex={0} aria-label="Exercises">
        {exercises.slice(0, mostListed).map((exercise, index) => (
          <li key={index} lang="pwo">
            {exercise}
          </li>
        ))}
      </ol>
      {exercises.length > mostListed && <p className="mytexts-note">{`and ${counted(exercises.length - mostListed, "more exercise")}.`}</p>}
    </div>
  );
}
