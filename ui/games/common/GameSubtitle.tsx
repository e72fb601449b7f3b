import "./games.css";

/** The line at the right of a game's top bar; narrow windows leave it out. */
export function GameSubtitle({ children }: { children: string }) {
  return <p className="game-subtitle">{children}</p>;
}
