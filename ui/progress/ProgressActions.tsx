import { useEffect, useRef, useState, type ChangeEvent } from "react";
import { Link } from "react-router";
import { weakKeysLessonLevel } from "../shell/progressPort.ts";
import { exportFileName, exportText, importFile } from "./progressFile.ts";
import { useWindowEvent } from "../shell/useWindowEvent.ts";
import { downloadEvent, exportMessage, offerJsonFile } from "../shell/fileExport.ts";
import type { ProgressRecorder } from "./progressRecorder.ts";
import { ResetControl } from "./ResetControl.tsx";

interface Message {
  readonly text: string;
  readonly error: boolean;
}

/** Export, import and reset of the whole record. */
export function ProgressActions({ recorder }: { readonly recorder: ProgressRecorder | undefined }) {
  const fileInput = useRef<HTMLInputElement>(null);
  const [message, setMessage] = useState<Message | undefined>(undefined);
  // WebKit reads the data only after the click has been handled, so the last export's URL is let go at
  // the next export or when the screen is left, not at once.
  const exported = useRef<string | undefined>(undefined);
  useEffect(
    () => () => {
      if (exported.current !== undefined) URL.revokeObjectURL(exported.current);
    },
    [],
  );
  useWindowEvent(downloadEvent, (event) => setMessage(exportMessage("progress", event.detail)));
  const exportProgress = () => {
    if (recorder === undefined) return;
    if (exported.current !== undefined) URL.revokeObjectURL(exported.current);
    exported.current = offerJsonFile(exportText(recorder.current()), exportFileName);
  };

  const importChosenFile = async (event: ChangeEvent<HTMLInputElement>) => {
    const file = event.target.files?.[0];
    event.target.value = "";
    if (file === undefined || recorder === undefined) return;
    const outcome = await importFile(file);
    if (outcome.kind === "refused") {
      setMessage({ text: outcome.message, error: true });
      return;
    }
    const saved = recorder.replace(outcome.record);
    setMessage(
      saved.saved
        ? { text: "Progress imported.", error: false }
        : { text: `The progress could not be saved (${saved.reason}); nothing was changed.`, error: true },
    );
  };
  const reset = () => {
    if (recorder === undefined) return;
    const saved = recorder.replace();
    setMessage(
      saved.saved
        ? { text: "Progress was reset.", error: false }
        : { text: `The progress could not be reset (${saved.reason}); nothing was changed.`, error: true },
    );
  };

  return (
    <section className="progress-card" aria-labelledby="progress-actions-title">
      <h2 id="progress-actions-title" className="progress-card-title">
        Your data
      </h2>
      <div className="progress-actions">
        <Link
          to="/learn/"
          className="modern-button button-primary progress-practise"
          onClick={() => recorder?.rememberPlace("lesson", { level: weakKeysLessonLevel, index: 0 })}
        >
          Practise weak keys
        </Link>
        <button type="button" className="modern-button progress-button" onClick={exportProgress}>
          Export
        </button>
        <button type="button" className="modern-button progress-button" onClick={() => fileInput.current?.click()}>
          Import
        </button>
        <input
          ref={fileInput}
          type="file"
          accept="application/json,.json"
          className="visually-hidden"
          aria-label="Progress file to import"
          data-testid="progress-import-file"
          tabIndex={-1}
          onChange={(event) => void importChosenFile(event)}
        />
        <ResetControl onReset={reset} />
      </div>
      {message !== undefined && (
        <p className={message.error ? "progress-message outcome-message outcome-message-error" : "progress-message outcome-message"} role="status">
          {message.text}
        </p>
      )}
    </section>
  );
}
