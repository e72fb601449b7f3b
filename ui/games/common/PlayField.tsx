import "./fieldGames.css";
import type { ReactNode } from "react";
import type { FieldTarget } from "./fieldRound.ts";
import { GameKeyboardStrip, type FieldGameTheme } from "./GameKeyboardStrip.tsx";
import type { FieldGame } from "./useFieldGame.ts";
import { CapsLockNotice } from "../../shell/CapsLockNotice.tsx";

interface PlayFieldProps<Target extends FieldTarget> {
  readonly game: Omit<FieldGame<Target>, "attachField">;
  /** Follows the field's size; kept apart from the game so the game's figures are plain values. */
  readonly attachField: FieldGame<Target>["attachField"];
  readonly theme: FieldGameTheme;
  readonly keyboardHeading: string;
  readonly nextTarget: string;
  /** The field's own class: its colours, height and decoration. */
  readonly fieldClassName: string;
  /** Drawn behind the targets. */
  readonly scenery: ReactNode;
  readonly renderTarget: (target: Target) => ReactNode;
}

/**
 * The play field with its targets over the keyboard strip; the game's frames place each target.
 * Content outside the field is clipped.
 */
export function PlayField<Target extends FieldTarget>({
  game,
  attachField,
  theme,
  keyboardHeading,
  nextTarget,
  fieldClassName,
  scenery,
  renderTarget,
}: PlayFieldProps<Target>) {
  return (
    <div className="field-play">
      <div ref={attachField} className={`field-box ${fieldClassName}`} data-testid="play-field">
        <CapsLockNotice placement="inside" />
        {scenery}
        {game.round.targets.map((target) => (
          // What moves is the game's picture; a reader gets the round's figures in the top bar instead.
          <div key={target.id} ref={game.targetRef(target.id)} className="field-target" aria-hidden="true" lang="pwo">
            {renderTarget(target)}
          </div>
        ))}
      </div>
      <GameKeyboardStrip
        theme={theme}
        heading={keyboardHeading}
        nextTarget={nextTarget}
        feedback={game.round.feedback}
        shiftLatched={game.shiftLatched}
        shiftHeld={game.shiftHeld}
        onToggleShift={game.toggleShift}
      />
    </div>
  );
}
