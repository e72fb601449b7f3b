import "./fieldGames.css";
import { memo } from "react";
import { isSpecialKey, keyRows, type StripKey } from "./gameKeys.ts";
import type { TypedFeedback } from "./gameStatus.ts";
import { stripKeyLabel, stripKeyState } from "./stripKeys.ts";

/** The two colour schemes of the game keyboard and status strip. */
export type FieldGameTheme = "bird" | "sea";

interface GameKeyboardStripProps {
  readonly theme: FieldGameTheme;
  readonly heading: string;
  /** The output the next key should produce; its key (and Shift, if needed) is marked. */
  readonly nextTarget: string;
  readonly feedback: TypedFeedback | undefined;
  readonly shiftLatched: boolean;
  readonly shiftHeld: boolean;
  readonly onToggleShift: () => void;
}

/** A special key spans two columns of its row, a character key one. */
const columnsOf = (key: StripKey) => (isSpecialKey(key) ? 2 : 1);

/**
 * One layer of the keyboard at a time, labelled with the Karen outputs, under a game's play field. Drawn
 * again only when its marks or layer change, not whenever targets come or go.
 */
export const GameKeyboardStrip = memo(function GameKeyboardStrip({
  theme,
  heading,
  nextTarget,
  feedback,
  shiftLatched,
  shiftHeld,
  onToggleShift,
}: GameKeyboardStripProps) {
  const shiftedLayer = shiftLatched || shiftHeld;
  return (
    <section className={`field-keyboard field-theme-${theme}`} aria-label="Keyboard">
      <h2 className="field-keyboard-heading">{heading}</h2>
      <div className="field-keyboard-keys">
        {keyRows.map((row, rowIndex) => (
          <div
            className="field-keyboard-row"
            key={rowIndex}
            style={{ gridTemplateColumns: `repeat(${row.reduce((sum, key) => sum + columnsOf(key), 0)}, 1fr)` }}
          >
            {row.map((key, index) => {
              const state = stripKeyState(key, nextTarget, feedback);
              const props = {
                className: `field-key field-key-${state}${isSpecialKey(key) ? " field-key-special" : ""}`,
                style: { gridColumn: `span ${columnsOf(key)}` },
                "data-key": key,
                "data-state": state,
              };
              const label = (
                <span className="field-key-label" lang={isSpecialKey(key) ? undefined : "pwo"}>
                  {stripKeyLabel(key, shiftedLayer)}
                </span>
              );
              if (key === "Shift") {
                return (
                  <button
                    key={index}
                    type="button"
                    aria-pressed={shiftLatched}
                    onClick={onToggleShift}
                    onKeyDown={(event) => {
                      // Space on the focused Shift toggles it rather than counting as a typed key.
                      if (event.key !== " " && event.key !== "Enter") return;
                      event.preventDefault();
                      event.stopPropagation();
                      onToggleShift();
                    }}
                    {...props}
                  >
                    {label}
                  </button>
                );
              }
              return (
                <div key={index} {...props}>
                  {label}
                  {!isSpecialKey(key) && <span className="field-key-token">{key}</span>}
                </div>
              );
            })}
          </div>
        ))}
        <div className="field-keyboard-row field-keyboard-space-row">
          <div className="field-key field-key-normal field-key-blank" />
          <div className="field-key field-key-normal field-key-special field-key-space" data-key=" ">
            <span className="field-key-label">Space</span>
          </div>
          <div className="field-key field-key-normal field-key-blank" />
        </div>
      </div>
    </section>
  );
});
