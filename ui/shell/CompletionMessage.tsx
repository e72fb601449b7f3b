import { Check } from "lucide-react";
import "./CompletionMessage.css";

/** "Well done! Press Enter or Esc for next …" under a finished text. */
export function CompletionMessage({ nextItem }: { nextItem: "exercise" | "word" }) {
  return (
    <div className="dict-complete-msg" role="status">
      <Check size={16} aria-hidden="true" />
      <span>Well done! Press</span>{" "}
      <kbd className="key-cap">Enter</kbd> <span>or</span> <kbd className="key-cap">Esc</kbd>{" "}
      <span>for next {nextItem}.</span>
    </div>
  );
}
