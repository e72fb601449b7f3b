import { useEffect, useRef, useState, useSyncExternalStore } from "react";
import { browserLearnerTexts } from "../dictionary/browserLearnerTexts.ts";
import { exportTexts, importTextsFile, textsFileName } from "../dictionary/learnerTextFile.ts";
import type { SavedText } from "../dictionary/learnerTextRecord.ts";
import type { NewText } from "../dictionary/learnerTextStore.ts";
import { freeTitle } from "../dictionary/textCheck.ts";
import { useLearnerTexts } from "../dictionary/useLearnerTexts.ts";
import { myTextsBackLink } from "../shell/backLinks.ts";
import { downloadEvent, exportMessage, offerJsonFile } from "../shell/fileExport.ts";
import { FileChooserButton } from "../shell/FileChooserButton.tsx";
import { ScreenFrame } from "../shell/ScreenFrame.tsx";
import { useWindowEvent } from "../shell/useWindowEvent.ts";
import { ImportPreview } from "./ImportPreview.tsx";
import { TextCard } from "./TextCard.tsx";
import { TextEditor } from "./TextEditor.tsx";
import { useLearnerTextStats } from "./useLearnerTextStats.ts";
import "./MyTexts.css";

interface Message {
  readonly text: string;
  readonly error: boolean;
}

type Editing = { readonly kind: "none" } | { readonly kind: "add" } | { readonly kind: "edit"; readonly id: string };

interface PendingImport {
  readonly texts: readonly NewText[];
  readonly fileTitles: readonly string[];
}

const noSubscription = () => () => undefined;

/** The learner's own texts: add, check, edit, rename, delete with undo, practise, and share as files. */
export function MyTextsScreen() {
  const [store] = useState(browserLearnerTexts);
  const texts = useLearnerTexts();
  const stats = useLearnerTextStats(texts);
  const notice = useSyncExternalStore(store?.subscribe ?? noSubscription, () => store?.notice, () => undefined);
  const [message, setMessage] = useState<Message | undefined>(undefined);
  const [editing, setEditing] = useState<Editing>({ kind: "none" });
  const [deleted, setDeleted] = useState<readonly SavedText[]>([]);
  const [pendingImport, setPendingImport] = useState<PendingImport | undefined>(undefined);
  // The last export's data stays alive until the next export or until the screen is left: WebKit reads it
  // only after the click has been handled.
  const exported = useRef<{ url: string; what: string } | undefined>(undefined);
  useEffect(() => () => void (exported.current && URL.revokeObjectURL(exported.current.url)), []);
  useWindowEvent(downloadEvent, (event) => setMessage(exportMessage(exported.current?.what ?? "texts", event.detail)));

  // Nothing below runs before the page is brought to life, and the running page always has its store.
  const savedTexts = store!;
  const takenTitles = () => new Set(texts.map((text) => text.title));
  const failed = (doing: string, reason: string) => setMessage({ text: `${doing} (${reason}); nothing was changed.`, error: true });

  const exportSome = (some: readonly NewText[], what: string) => {
    if (exported.current !== undefined) URL.revokeObjectURL(exported.current.url);
    exported.current = { url: offerJsonFile(exportTexts(some), textsFileName(some.length)), what };
  };

  const add = async (title: string, text: string) => {
    const saved = freeTitle(title, takenTitles());
    const outcome = await savedTexts.add([{ title: saved, text }]);
    if (!outcome.saved) return `The text could not be saved (${outcome.reason}).`;
    setEditing({ kind: "none" });
    setMessage({ text: saved === title ? `Saved ${saved}.` : `Saved as ${saved}, as you already have a text called ${title}.`, error: false });
    return undefined;
  };
  const edit = (id: string) => async (_title: string, text: string) => {
    const outcome = await savedTexts.edit(id, text);
    if (!outcome.saved) return `The text could not be saved (${outcome.reason}).`;
    setEditing({ kind: "none" });
    setMessage({ text: "The text was saved.", error: false });
    return undefined;
  };
  const rename = (id: string) => async (title: string) => {
    // Two texts of one title could not be told apart where they are practised.
    if (texts.some((text) => text.id !== id && text.title === title)) return `You already have a text called ${title}.`;
    const outcome = await savedTexts.rename(id, title);
    return outcome.saved ? undefined : `The title could not be saved (${outcome.reason}).`;
  };
  const remove = async (id: string) => {
    const outcome = await savedTexts.remove(id);
    if (!outcome.saved) failed("The text could not be deleted", outcome.reason);
    else if (outcome.removed !== undefined) setDeleted((before) => [outcome.removed!, ...before]);
  };
  const undo = async (gone: SavedText) => {
    const outcome = await savedTexts.restore(gone);
    if (!outcome.saved) failed("The text could not be brought back", outcome.reason);
    else setDeleted((before) => before.filter((one) => one.id !== gone.id));
  };

  const chooseImport = async (file: File) => {
    const read = await importTextsFile(file);
    if (read.kind === "refused") {
      setPendingImport(undefined);
      setMessage({ text: read.message, error: true });
      return;
    }
    const taken = takenTitles();
    const named = read.texts.map((text) => {
      const title = freeTitle(text.title, taken);
      taken.add(title);
      return { ...text, title };
    });
    setMessage(undefined);
    setPendingImport({ texts: named, fileTitles: read.texts.map((text) => text.title) });
  };
  const confirmImport = async (pending: PendingImport) => {
    setPendingImport(undefined);
    const outcome = await savedTexts.add(pending.texts);
    if (!outcome.saved) failed("The texts could not be imported", outcome.reason);
    else setMessage({ text: `Imported ${pending.texts.length === 1 ? "1 text" : `${pending.texts.length} texts`}.`, error: false });
  };

  const editingId = editing.kind === "edit" ? editing.id : undefined;
  const stopEditing = () => setEditing({ kind: "none" });
  const controls = (
    <div className="mytexts-controls">
      <button type="button" className="modern-button button-primary" onClick={() => setEditing({ kind: "add" })}>
        Add a text
      </button>
      <FileChooserButton
        label="Import"
        accept="application/json,.json"
        testId="texts-import-file"
        className="modern-button mytexts-button"
        onFile={(file) => void chooseImport(file)}
      />
      <button type="button" className="modern-button mytexts-button" disabled={texts.length === 0} onClick={() => exportSome(texts, "texts")}>
        Export all
      </button>
    </div>
  );

  return (
    <ScreenFrame heading="My Texts" back={myTextsBackLink} controls={controls}>
      {/* Above the scrolling list, so what came of an action on any card, and its undo, is in sight. */}
      {(notice !== undefined || message !== undefined || deleted.length > 0) && (
        <div className="mytexts-messages">
          {notice !== undefined && (
            <p className="mytexts-message outcome-message outcome-message-error" role="status">
              {notice}
            </p>
          )}
          {message !== undefined && (
            <p className={message.error ? "mytexts-message outcome-message outcome-message-error" : "mytexts-message outcome-message"} role="status">
              {message.text}
            </p>
          )}
          {deleted.map((gone) => (
            <p key={gone.id} className="mytexts-message mytexts-undo" role="status">
              Deleted {gone.title}.{" "}
              <button type="button" className="modern-button mytexts-button" aria-label={`Undo deleting ${gone.title}`} onClick={() => void undo(gone)}>
                Undo
              </button>
            </p>
          ))}
        </div>
      )}
      <div className="page-body page-body-clear-sides mytexts-body animate-fade-in">
        {pendingImport !== undefined && (
          <ImportPreview
            texts={pendingImport.texts}
            fileTitles={pendingImport.fileTitles}
            onImport={() => void confirmImport(pendingImport)}
            onCancel={() => setPendingImport(undefined)}
          />
        )}
        {editing.kind === "add" && <TextEditor mode="add" onSave={add} onCancel={stopEditing} />}
        {texts.length === 0 ? (
          <p className="mytexts-empty">You have no texts yet. Add a Karen text of your own, or import a texts file, to practise it in the lessons and the typing game.</p>
        ) : (
          <ul className="mytexts-list" aria-label="Your texts">
            {texts.map((text) =>
              // Edited in the card's place, where the learner asked for it.
              text.id === editingId ? (
                <li key={text.id}>
                  <TextEditor mode="edit" initialText={text.text} onSave={edit(text.id)} onCancel={stopEditing} />
                </li>
              ) : (
                <TextCard
                  key={text.id}
                  text={text}
                  stats={stats.get(text.id)}
                  onEdit={() => setEditing({ kind: "edit", id: text.id })}
                  onRename={rename(text.id)}
                  onExport={() => exportSome([text], "text")}
                  onDelete={() => void remove(text.id)}
                />
              ),
            )}
          </ul>
        )}
      </div>
    </ScreenFrame>
  );
}
