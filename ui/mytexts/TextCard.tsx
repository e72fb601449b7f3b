import { useState, type FormEvent } from "react";
import { Link } from "react-router";
import type { LearnerText } from "../dictionary/learnerText.ts";
import type { LearnerTextStats } from "../dictionary/learnerTextStats.ts";
import { normaliseTitle, titleRefusal } from "../dictionary/textCheck.ts";
import { counted, dayOf } from "./textFacts.ts";

export interface TextCardProps {
  readonly text: LearnerText;
  readonly stats: LearnerTextStats | undefined;
  readonly onEdit: () => void;
  readonly onRename: (title: string) => Promise<string | undefined>;
  readonly onExport: () => void;
  readonly onDelete: () => void;
}

/** Where the lesson screen opens on one of the learner's texts. */
export function practiseLink(id: string): string {
  return `/learn/?level=mytexts&text=${encodeURIComponent(id)}`;
}

function RenameForm({ title, onRename, onDone }: { title: string; onRename: TextCardProps["onRename"]; onDone: () => void }) {
  const [value, setValue] = useState(title);
  const [problem, setProblem] = useState<string | undefined>(undefined);
  const submit = async (event: FormEvent) => {
    event.preventDefault();
    const next = normaliseTitle(value);
    const failure = titleRefusal(next) ?? (next === title ? undefined : await onRename(next));
    if (failure === undefined) onDone();
    else setProblem(failure);
  };
  return (
    <form className="mytexts-rename" onSubmit={(event) => void submit(event)}>
      <input className="mytexts-input" aria-label="New title" value={value} maxLength={200} autoFocus onChange={(event) => setValue(event.target.value)} />
      <button type="submit" className="modern-button button-primary">
        Save title
      </button>
      <button type="button" className="modern-button mytexts-button" onClick={onDone}>
        Cancel
      </button>
      {problem !== undefined && (
        <p className="mytexts-message outcome-message outcome-message-error" role="alert">
          {problem}
        </p>
      )}
    </form>
  );
}

/** One saved text: what it holds, how it went, and what can be done with it. */
export function TextCard({ text, stats, onEdit, onRename, onExport, onDelete }: TextCardProps) {
  const [renaming, setRenaming] = useState(false);
  const [confirming, setConfirming] = useState(false);
  const { title } = text;
  return (
    <li className="mytexts-card mytexts-text" data-testid="learner-text">
      {renaming ? (
        <RenameForm title={title} onRename={onRename} onDone={() => setRenaming(false)} />
      ) : (
        <h3 className="mytexts-text-title">{title}</h3>
      )}
      <p className="mytexts-facts">
        {counted(text.text.length, "character")} · {counted(text.exercises.length, "exercise")} · added {dayOf(text.addedAt)}
      </p>
      <p className="mytexts-facts" data-testid="learner-text-stats">
        {stats === undefined
          ? "Not practised yet"
          : `Last practised ${dayOf(stats.last)} · best ${Math.round(stats.bestNetWpm)} WPM · best accuracy ${Math.round(stats.bestAccuracy)}% · ${stats.finishedExercises} of ${counted(text.exercises.length, "exercise")} done`}
      </p>
      {confirming ? (
        <div className="mytexts-actions" role="group" aria-label={`Confirm deleting ${title}`}>
          <span className="mytexts-confirm">Delete this text?</span>
          <button type="button" className="modern-button mytexts-button mytexts-button-danger" onClick={onDelete}>
            Yes, delete
          </button>
          <button type="button" className="modern-button mytexts-button" onClick={() => setConfirming(false)}>
            Keep it
          </button>
        </div>
      ) : (
        <div className="mytexts-actions">
          <Link to={practiseLink(text.id)} className="modern-button button-primary mytexts-practise" aria-label={`Practise ${title}`}>
            Practise
          </Link>
          <button type="button" className="modern-button mytexts-button" aria-label={`Edit ${title}`} onClick={onEdit}>
            Edit
          </button>
          <button type="button" className="modern-button mytexts-button" aria-label={`Rename ${title}`} onClick={() => setRenaming(true)}>
            Rename
          </button>
          <button type="button" className="modern-button mytexts-button" aria-label={`Export ${title}`} onClick={onExport}>
            Export
          </button>
          <button type="button" className="modern-button mytexts-button" aria-label={`Delete ${title}`} onClick={() => setConfirming(true)}>
            Delete
          </button>
        </div>
      )}
    </li>
  );
}
