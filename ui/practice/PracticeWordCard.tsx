import { Check, Clock } from "lucide-react";
import { memo } from "react";
import { TargetLetters } from "../keyboard/TargetLetters.tsx";
import { progressPercent, type TypingState } from "../keyboard/typingStep.ts";
import { TypingMessage } from "../keyboard/TypingMessage.tsx";
import { wordCardClass } from "../keyboard/wordCardClass.ts";
import { CapsLockNotice } from "../shell/CapsLockNotice.tsx";

function boxClass(position: number, typedLength: number): string {
  if (position < typedLength) return "dict-char-box dict-char-box-correct";
  return position === typedLength ? "dict-char-box dict-char-box-current" : "dict-char-box dict-char-box-pending";
}

const TargetBoxes = memo(function TargetBoxes({ target, typedLength }: { target: string; typedLength: number }) {
  return (
    <TargetLetters
      text={target}
      typedLength={typedLength}
      className="dict-target-word-alt"
      testId="practice-target"
      letterClass={(offset) => boxClass(offset, typedLength)}
    />
  );
});

const typedTailLength = 120;

/** The end of what has been typed: a long text shows its last words. */
function typedTail(typed: string): string {
  return typed.length <= typedTailLength ? typed : `…${typed.slice(-typedTailLength)}`;
}

const lastWordHint = "That was the last word: go on with Prev or Random.";

/** The word to type, what has been typed, and how far along it is. */
export function PracticeWordCard({ target, typing, isLast }: { target: string; typing: TypingState; isLast: boolean }) {
  return (
    <div className={`${wordCardClass(typing)} dict-practice-card`} data-testid="practice-card">
      <CapsLockNotice />
      <div className="dict-practice-card-head">
        <span className="dict-practice-card-title">
          <span className="dict-practice-dot animate-pulse-soft" aria-hidden="true" />
          Target Word
        </span>
        <span className="dict-practice-card-figures">
          <span className="dict-stat-badge dict-stat-badge-primary">
            <Clock size={14} aria-hidden="true" />
            {target.length} chars
          </span>
          <span className={`dict-stat-badge${typing.completed ? " dict-stat-badge-success" : ""}`}>
            <Check size={14} aria-hidden="true" />
            {typing.typed.length} / {target.length}
          </span>
          <span className="dict-practice-percent">{progressPercent(target, typing.typed)}%</span>
        </span>
      </div>
      <div className="dict-target-alt">
        <span className="dict-target-pill">Type this word</span>
        <TargetBoxes target={target} typedLength={typing.typed.length} />
      </div>
      <div className="dict-input-display" data-testid="practice-input">
        {typing.typed === "" ? (
          <span className="dict-input-placeholder">Start typing...</span>
        ) : (
          <span className="dict-input-text" lang="pwo">
            {typedTail(typing.typed)}
          </span>
        )}
      </div>
      <TypingMessage target={target} typing={typing} nextItem="word" lastItemHint={isLast ? lastWordHint : undefined} />
    </div>
  );
}
