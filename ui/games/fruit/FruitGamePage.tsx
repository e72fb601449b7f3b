import { gamesBackLink } from "../../shell/backLinks.ts";
import { ScreenFrame } from "../../shell/ScreenFrame.tsx";
import { GameSubtitle } from "../common/GameSubtitle.tsx";
import { FruitSlicingGame } from "./FruitSlicingGame.tsx";

export function FruitGamePage() {
  return (
    <ScreenFrame
      heading="Fruit Ninja Typing"
      back={gamesBackLink}
      controls={<GameSubtitle>Slice characters by typing them</GameSubtitle>}
    >
      <div className="page-body">
        <FruitSlicingGame />
      </div>
    </ScreenFrame>
  );
}
