import { textSourceLabels, textSources, type TextSource } from "./textSource.ts";

/** The two sources of texts as one group of radio buttons. */
export function TextSourceChoice({ source, onChange }: { readonly source: TextSource; readonly onChange: (source: TextSource) => void }) {
  return (
    <fieldset className="normal-game-source">
      <legend className="visually-hidden">Texts to type</legend>
      {textSources.map((option) => (
        <label key={option} className={option === source ? "normal-game-source-option normal-game-source-chosen" : "normal-game-source-option"}>
          <input type="radio" name="normal-game-source" value={option} checked={option === source} onChange={() => onChange(option)} />
          {textSourceLabels[option]}
        </label>
      ))}
    </fieldset>
  );
}
