import { gamesBackLink } from "../../shell/backLinks.ts";
import { ScreenFrame } from "../../shell/ScreenFrame.tsx";
import { GameSubtitle } from "../common/GameSubtitle.tsx";
import { RacingCarGame } from "./RacingCarGame.tsx";

export function RacingCarPage() {
  return (
    <ScreenFrame
      heading="Racing Car Typing"
      back={gamesBackLink}
      controls={<GameSubtitle>Type faster than the AI car</GameSubtitle>}
    >
      <div className="page-body">
        <RacingCarGame />
      </div>
    </ScreenFrame>
  );
}
