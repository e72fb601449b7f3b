import { useId, useMemo, useState, type FormEvent } from "react";
import { checkLearnerText, normaliseTitle, titleRefusal } from "../dictionary/textCheck.ts";
import { readTextFile } from "../dictionary/textFileReading.ts";
import { FileChooserButton } from "../shell/FileChooserButton.tsx";
import { useOpenedInView } from "../shell/useOpenedInView.ts";
import { TextCheckView } from "./TextCheckView.tsx";

export interface TextEditorProps {
  /** "add" starts empty and asks for a title; "edit" changes the text of a saved one. */
  readonly mode: "add" | "edit";
  readonly initialText?: string;
  /** Saves the checked text; says why not when it could not. */
  readonly onSave: (title: string, text: string) => Promise<string | undefined>;
  readonly onCancel: () => void;
}

/** A file's name without its extension, as a title. */
function titleOfFile(name: string): string {
  return normaliseTitle(name.replace(/\.[^.]*$/, "")).slice(0, 100);
}

/** Pasting or opening a text, with its check against the layout and its exercises shown before it is saved. */
export function TextEditor({ mode, initialText = "", onSave, onCancel }: TextEditorProps) {
  const ids = useId();
  const [title, setTitle] = useState("");
  const [raw, setRaw] = useState(initialText);
  const [problem, setProblem] = useState<string | undefined>(undefined);
  const [saving, setSaving] = useState(false);
  const panel = useOpenedInView<HTMLFormElement>();
  // Checked with the text it belongs to, so a pasted text and its check are drawn in one frame: laying out
  // a long text in the area costs far more than checking it, and a second frame would lay out the page again.
  const check = useMemo(() => (raw.trim() === "" ? undefined : checkLearnerText(raw)), [raw]);

  const openFile = async (file: File) => {
    const read = await readTextFile(file);
    if (read.kind === "refused") {
      setProblem(read.message);
      return;
    }
    setProblem(undefined);
    setRaw(read.text);
    if (mode === "add" && title.trim() === "") setTitle(titleOfFile(file.name));
  };

  const save = async (event: FormEvent) => {
    event.preventDefault();
    const finalTitle = normaliseTitle(title);
    const refusal = mode === "add" ? titleRefusal(finalTitle) : undefined;
    // A blank text is not shown as checked, but is refused with its reason all the same.
    const now = check ?? checkLearnerText(raw);
    if (refusal !== undefined || now.kind === "refused") {
      setProblem(refusal ?? `This text cannot be saved. ${now.kind === "refused" ? now.reason : ""}`);
      return;
    }
    setSaving(true);
    const failure = await onSave(finalTitle, now.normalised.text);
    setSaving(false);
    setProblem(failure);
  };

  return (
    <form ref={panel} className="mytexts-card mytexts-editor" onSubmit={(event) => void save(event)} aria-labelledby={`${ids}-heading`}>
      <h2 id={`${ids}-heading`} className="mytexts-card-title">
        {mode === "add" ? "Add a text" : "Edit the text"}
      </h2>
      {mode === "add" && (
        <label className="mytexts-field">
          <span>Title</span>
          <input className="mytexts-input" value={title} maxLength={200} autoFocus onChange={(event) => setTitle(event.target.value)} />
        </label>
      )}
      <label className="mytexts-field">
        <span>Karen text: paste it here, or open a text file</span>
        <textarea
          className="mytexts-input mytexts-textarea"
          value={raw}
          onChange={(event) => setRaw(event.target.value)}
          spellCheck={false}
          lang="pwo"
          // Opened from its text's card, which it takes the place of: the keyboard goes on with it.
          autoFocus={mode === "edit"}
        />
      </label>
      <div className="mytexts-actions">
        <FileChooserButton
          label="Open a text file"
          accept="text/plain,.txt"
          testId="text-file-input"
          className="modern-button mytexts-button"
          onFile={(file) => void openFile(file)}
        />
      </div>
      {problem !== undefined && (
        <p className="mytexts-message outcome-message outcome-message-error" role="alert">
          {problem}
        </p>
      )}
      {check !== undefined && <TextCheckView check={check} />}
      <div className="mytexts-actions">
        <button type="submit" className="modern-button button-primary" disabled={saving || check?.kind !== "accepted"}>
          {mode === "add" ? "Save the text" : "Save the changes"}
        </button>
        <button type="button" className="modern-button mytexts-button" onClick={onCancel}>
          Cancel
        </button>
      </div>
    </form>
  );
}
