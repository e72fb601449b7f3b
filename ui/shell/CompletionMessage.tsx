import { Check } from "lucide-react";
import "./CompletionMessage.css";
import { KeyCap } from "./KeyCap.tsx";
import { useAnnouncement } from "./LiveAnnouncer.tsx";
import { useUnsavedBecause } from "./progressPort.ts";

export interface CompletionMessageProps {
  readonly nextItem: "exercise" | "word";
  /** Said instead of the Enter or Esc prompt where those keys lead nowhere: at the last item. */
  readonly lastItemHint?: string;
}

/** "Well done! Press Enter or Esc for next …" under a finished text. */
export function CompletionMessage({ nextItem, lastItemHint }: CompletionMessageProps) {
  const unsavedBecause = useUnsavedBecause();
  const prompt = lastItemHint ?? `Press Enter or Esc for next ${nextItem}.`;
  const unsaved = unsavedBecause === undefined ? "" : ` Progress not saved: ${unsavedBecause}.`;
  useAnnouncement(`Well done! ${prompt}${unsaved}`);
  return (
    <div className="dict-complete-msg">
      <Check size={16} aria-hidden="true" />
      {lastItemHint === undefined ? (
        <>
          <span>Well done! Press</span> <KeyCap legend="Enter" /> <span>or</span>{" "}
          <KeyCap legend="Esc" /> <span>for next {nextItem}.</span>
        </>
      ) : (
        <span>Well done! {lastItemHint}</span>
      )}
      {unsavedBecause !== undefined && <span className="completion-unsaved"> Progress not saved: {unsavedBecause}.</span>}
    </div>
  );
}
