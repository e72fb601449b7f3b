import { CompletionMessage, type CompletionMessageProps } from "../shell/CompletionMessage.tsx";
import { KeyCap } from "../shell/KeyCap.tsx";
import { standalone } from "./codePoints.ts";
import { insertKeyLegend, untypableNext, type TypingState } from "./typingStep.ts";

export interface TypingMessageProps extends CompletionMessageProps {
  readonly target: string;
  readonly typing: TypingState;
}

/**
 * The one line under a typing text: done, a wrong key, or how to enter a character that no key types. It
 * keeps its height when empty, so the keyboard below never moves as keys are judged.
 */
export function TypingMessage({ target, typing, nextItem, lastItemHint }: TypingMessageProps) {
  const untypable = typing.completed ? undefined : untypableNext(target, typing.typed);
  return (
    <div className="typing-message" data-testid="typing-message">
      {typing.completed && <CompletionMessage nextItem={nextItem} lastItemHint={lastItemHint} />}
      {untypable !== undefined && (
        <p className={typing.lastKeyCorrect ? "typing-insert-hint" : "typing-insert-hint dict-error-msg"} role="status">
          No key types <span className="typing-insert-char" lang="pwo">
            {standalone(untypable)}
          </span> on this layout: press{" "}
          <KeyCap legend={insertKeyLegend} /> to insert it
        </p>
      )}
      {untypable === undefined && !typing.lastKeyCorrect && !typing.completed && (
        <p className="dict-error-msg">Wrong key - try again</p>
      )}
    </div>
  );
}
