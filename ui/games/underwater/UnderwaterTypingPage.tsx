import { GameRouteFrame } from "../common/GameRouteFrame.tsx";
import { initialSeaStatus } from "../common/gameStatus.ts";
import { UnderwaterTypingGame } from "./UnderwaterTypingGame.tsx";

/** The underwater game's route: its top bar with live figures over the game. */
export function UnderwaterTypingPage() {
  return (
    <GameRouteFrame title="Underwater Sea Animal Typing" theme="sea" initialStatus={initialSeaStatus}>
      {(onStatusChange) => <UnderwaterTypingGame onStatusChange={onStatusChange} />}
    </GameRouteFrame>
  );
}
