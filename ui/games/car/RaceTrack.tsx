import { RaceCar } from "./RaceCar.tsx";

interface Lane {
  readonly label: string;
  readonly progress: number;
  readonly tone: "player" | "computer";
}

const carColours = {
  player: { body: "#4c6ef5", windows: "#5c7cfa" },
  computer: { body: "#f59e0b", windows: "#fbbf24" },
} as const;

/** A car never runs off the road's right end, so the finish stays in view. */
const furthestCarPercent = 95;

function LaneView({ label, progress, tone }: Lane) {
  const carPercent = Math.min(furthestCarPercent, Math.max(0, progress));
  return (
    <div className={`race-lane race-lane-${tone}`} aria-hidden="true">
      <span className="race-lane-label">{label}</span>
      <div className="race-road">
        <div className="race-fill" style={{ width: `${progress}%` }} />
        <div className="race-car" style={{ left: `calc(${carPercent}% - 16px)` }} data-testid={`race-car-${tone}`}>
          <RaceCar {...carColours[tone]} />
        </div>
      </div>
    </div>
  );
}

/** How far each car is, for readers: the moving cars are a picture. */
const standing = (player: number, computer: number) =>
  `Race track: you ${Math.round(player)}% of the way, AI ${Math.round(computer)}%`;

/** Two lanes to a checkered finish line: the learner above, the computer below. */
export function RaceTrack({ player, computer, small = false }: { player: number; computer: number; small?: boolean }) {
  return (
    <div className={small ? "race-track race-track-small" : "race-track"} role="img" aria-label={standing(player, computer)}>
      <div className="race-finish-line" />
      <LaneView label="YOU" progress={player} tone="player" />
      <LaneView label="AI" progress={computer} tone="computer" />
    </div>
  );
}
