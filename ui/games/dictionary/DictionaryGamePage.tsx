import { gamesBackLink } from "../../shell/backLinks.ts";
import { ScreenFrame } from "../../shell/ScreenFrame.tsx";
import { GameSubtitle } from "../common/GameSubtitle.tsx";
import { DictionaryTypingGame } from "./DictionaryTypingGame.tsx";
import "./DictionaryGame.css";

/** The route frame of the dictionary game. */
export function DictionaryGamePage() {
  return (
    <ScreenFrame
      heading="Dictionary Typing Game"
      back={gamesBackLink}
      controls={<GameSubtitle>Type dictionary words against the clock</GameSubtitle>}
    >
      <div className="page-body dict-game-body">
        <DictionaryTypingGame />
      </div>
    </ScreenFrame>
  );
}
