import { Frown, Star } from "lucide-react";
import { ResultCard } from "../common/ResultCard.tsx";
import { correctFigure, playerWins, resultMessage, type RaceState } from "./race.ts";

function ProgressBar({ label, progress, tone }: { label: string; progress: number; tone: string }) {
  return (
    <div className={`race-result-bar race-result-bar-${tone}`}>
      <span className="race-result-bar-label">{label}</span>
      <div className="race-result-bar-track">
        <div className="race-result-bar-fill" style={{ width: `${progress}%` }} />
      </div>
      <span className="race-result-bar-value">{Math.round(progress)}%</span>
    </div>
  );
}

interface RaceResultProps {
  readonly race: RaceState;
  readonly onRaceAgain: () => void;
  readonly onChangeDifficulty: () => void;
}

export function RaceResult({ race, onRaceAgain, onChangeDifficulty }: RaceResultProps) {
  const won = playerWins(race);
  return (
    <div className="race-result">
      <ResultCard
        won={won}
        icon={won ? <Star size={32} aria-hidden="true" /> : <Frown size={32} aria-hidden="true" />}
        title={won ? "Victory!" : "Defeat"}
        subtitle={resultMessage(race)}
        details={
          <div className="race-result-bars">
            <ProgressBar label="You" progress={race.playerProgress} tone="player" />
            <ProgressBar label="AI" progress={race.computerProgress} tone="computer" />
          </div>
        }
        figures={[
          { label: "Score", value: race.score },
          { label: "Streak", value: `${race.bestStreak}x` },
          { label: "Correct", value: correctFigure(race.score) },
          { label: "Errors", value: race.errors },
        ]}
      >
        <button type="button" className="modern-button button-primary" onClick={onRaceAgain}>
          Race Again
        </button>
        <button type="button" className="modern-button game-button-secondary" onClick={onChangeDifficulty}>
          Change Difficulty
        </button>
      </ResultCard>
    </div>
  );
}
