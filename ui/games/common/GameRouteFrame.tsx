import { useCallback, useState, type ReactNode } from "react";
import { gamesBackLink } from "../../shell/backLinks.ts";
import { ScreenFrame } from "../../shell/ScreenFrame.tsx";
import type { FieldGameTheme } from "./GameKeyboardStrip.tsx";
import type { GameStatus } from "./gameStatus.ts";
import { GameStatusStrip } from "./GameStatusStrip.tsx";

interface GameRouteFrameProps<Status extends GameStatus> {
  readonly title: string;
  readonly theme: FieldGameTheme;
  readonly initialStatus: Status;
  /** The game view, given the callback through which it reports its figures. */
  readonly children: (onStatusChange: (status: Status) => void) => ReactNode;
}

function sameStatus(a: GameStatus, b: GameStatus): boolean {
  const keys = Object.keys(a) as (keyof GameStatus)[];
  return keys.length === Object.keys(b).length && keys.every((key) => a[key] === b[key]);
}

/** The top bar of a moving-target game with its live figures, over the game's own body. */
export function GameRouteFrame<Status extends GameStatus>({
  title,
  theme,
  initialStatus,
  children,
}: GameRouteFrameProps<Status>) {
  const [status, setStatus] = useState(initialStatus);
  // A game reports after every render; only a real change redraws the top bar.
  const onStatusChange = useCallback(
    (next: Status) => setStatus((previous) => (sameStatus(previous, next) ? previous : next)),
    [],
  );
  return (
    <ScreenFrame heading={title} back={gamesBackLink} controls={<GameStatusStrip status={status} theme={theme} />}>
      <div className="page-body field-game-body">{children(onStatusChange)}</div>
    </ScreenFrame>
  );
}
