import { useEffect, useRef, useState } from "react";
import { useWindowEvent } from "../shell/useWindowEvent.ts";

/**
 * The Reset button and the question it asks first. The question takes the focus on its safe answer;
 * Escape or either answer closes it and gives the focus back to Reset.
 */
export function ResetControl({ onReset }: { readonly onReset: () => void }) {
  const [confirming, setConfirming] = useState(false);
  const resetButton = useRef<HTMLButtonElement>(null);
  const cancelButton = useRef<HTMLButtonElement>(null);
  const closed = useRef(false);
  useEffect(() => {
    if (confirming) cancelButton.current?.focus();
    else if (closed.current) resetButton.current?.focus();
    closed.current = false;
  }, [confirming]);
  const close = () => {
    closed.current = true;
    setConfirming(false);
  };
  useWindowEvent("keydown", (event) => event.key === "Escape" && close(), confirming);

  if (!confirming) {
    return (
      <button ref={resetButton} type="button" className="modern-button progress-button" onClick={() => setConfirming(true)}>
        Reset
      </button>
    );
  }
  return (
    <span className="progress-confirm" role="group" aria-label="Confirm reset">
      <span>Forget all progress?</span>
      <button
        type="button"
        className="modern-button progress-button progress-button-danger"
        onClick={() => {
          onReset();
          close();
        }}
      >
        Yes, reset
      </button>
      <button ref={cancelButton} type="button" className="modern-button progress-button" onClick={close}>
        Cancel
      </button>
    </span>
  );
}
