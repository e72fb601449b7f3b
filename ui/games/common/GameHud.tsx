import type { ReactNode } from "react";
import { TimeBar } from "./TimeBar.tsx";

/** One figure of a head-up display; its tone colours the value. */
export interface HudFigure {
  readonly label: string;
  readonly value: ReactNode;
  readonly tone?: "brand" | "warning" | "danger";
}

/** The figures of a round in one row, with the time bar under them. */
export function GameHud({ figures, timePercent }: { figures: readonly HudFigure[]; timePercent: number }) {
  return (
    <div className="race-hud">
      <div className="race-hud-row">
        {figures.map(({ label, value, tone }) => (
          <div className="race-hud-stat" key={label}>
            <span className="race-hud-label">{label}</span>
            <span className={tone ? `race-hud-value game-tone-${tone}` : "race-hud-value"}>{value}</span>
          </div>
        ))}
      </div>
      <TimeBar percent={timePercent} />
    </div>
  );
}
