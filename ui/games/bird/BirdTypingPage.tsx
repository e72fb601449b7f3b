import { GameRouteFrame } from "../common/GameRouteFrame.tsx";
import { initialBirdStatus } from "../common/gameStatus.ts";
import { BirdTypingGame } from "./BirdTypingGame.tsx";

/** The bird game's route: its top bar with live figures over the game. */
export function BirdTypingPage() {
  return (
    <GameRouteFrame title="Bird Typing" theme="bird" initialStatus={initialBirdStatus}>
      {(onStatusChange) => <BirdTypingGame onStatusChange={onStatusChange} />}
    </GameRouteFrame>
  );
}
