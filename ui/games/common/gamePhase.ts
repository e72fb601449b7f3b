/** Where a game view stands: choosing settings, playing a round, or showing its result. */
export type GamePhase = "menu" | "playing" | "finished";
