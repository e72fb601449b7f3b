import { Info } from "lucide-react";
import { TargetLetters } from "../../keyboard/TargetLetters.tsx";
import { wordTypedPercent, type DictionaryRound } from "./dictionaryRound.ts";
import { CapsLockNotice } from "../../shell/CapsLockNotice.tsx";

function cardClass(flash: boolean, lastKeyCorrect: boolean): string {
  if (flash) return "dict-game-card dict-game-card-correct";
  return lastKeyCorrect ? "dict-game-card" : "dict-game-card dict-game-card-wrong";
}

function characterClass(offset: number, typedLength: number): string {
  if (offset < typedLength) return "dict-char-correct";
  return offset === typedLength ? "dict-char-current" : "dict-char-pending";
}

/** The word to type with its hint, what is typed so far and how far along it is. */
export function DictionaryWordCard({ round, flash, showEnglish }: { round: DictionaryRound; flash: boolean; showEnglish: boolean }) {
  const target = round.entry?.meaning ?? "";
  const word = round.entry?.word ?? "";
  const percent = wordTypedPercent(round);
  return (
    <div className={cardClass(flash, round.lastKeyCorrect)} data-testid="dict-game-card">
      <CapsLockNotice />
      {showEnglish && word !== "" && (
        <div className="dict-game-meaning">
          <Info size={16} aria-hidden="true" />
          <span>{word}</span>
        </div>
      )}
      <TargetLetters
        text={target}
        typedLength={round.typed.length}
        className="dict-game-target"
        testId="dict-game-target"
        letterClass={(offset) => characterClass(offset, round.typed.length)}
      />
      <div className="dict-game-typed" data-testid="dict-game-typed">
        {round.typed === "" ? <span className="dict-game-placeholder">Type the word...</span> : <span lang="pwo">{round.typed}</span>}
      </div>
      <div className="dict-game-word-progress">
        <div className="dict-game-word-progress-fill" style={{ width: `${percent}%` }} />
      </div>
      {round.streak >= 3 && <span className="race-streak-badge dict-game-streak">{round.streak}x Streak!</span>}
      {!round.lastKeyCorrect && <p className="dict-error-msg">Wrong key - try again</p>}
    </div>
  );
}
