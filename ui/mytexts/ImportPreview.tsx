import type { NewText } from "../dictionary/learnerTextStore.ts";
import { useOpenedInView } from "../shell/useOpenedInView.ts";

export interface ImportPreviewProps {
  /** The file's texts, each under the title it will be saved with. */
  readonly texts: readonly NewText[];
  /** The titles in the file, in the same order. */
  readonly fileTitles: readonly string[];
  readonly onImport: () => void;
  readonly onCancel: () => void;
}

/** What a chosen file would add, a text whose title is taken shown as the copy it becomes; nothing is added yet. */
export function ImportPreview({ texts, fileTitles, onImport, onCancel }: ImportPreviewProps) {
  const panel = useOpenedInView<HTMLElement>();
  return (
    <section ref={panel} className="mytexts-card" aria-labelledby="mytexts-import-title" data-testid="import-preview">
      <h2 id="mytexts-import-title" className="mytexts-card-title">
        Import {texts.length === 1 ? "1 text" : `${texts.length} texts`}
      </h2>
      <ul className="mytexts-import-list">
        {texts.map(({ title }, index) => (
          <li key={index}>
            {title === fileTitles[index] ? title : `${title}: a copy, as you already have a text called ${fileTitles[index]}`}
          </li>
        ))}
      </ul>
      <div className="mytexts-actions">
        <button type="button" className="modern-button button-primary" onClick={onImport}>
          Import
        </button>
        <button type="button" className="modern-button mytexts-button" onClick={onCancel}>
          Cancel
        </button>
      </div>
    </section>
  );
}
