import { Star } from "lucide-react";
import { ResultCard } from "../common/ResultCard.tsx";
import type { FruitRound } from "./fruitRound.ts";

interface FruitResultProps {
  readonly round: FruitRound;
  readonly onPlayAgain: () => void;
  readonly onSettings: () => void;
}

export function FruitResult({ round, onPlayAgain, onSettings }: FruitResultProps) {
  const livesLeft = round.lives > 0;
  return (
    <div className="fn-result">
      <ResultCard
        won={livesLeft}
        icon={<Star size={32} aria-hidden="true" />}
        title={livesLeft ? "Time's Up!" : "Game Over!"}
        subtitle="Here are your results"
        figures={[
          { label: "Score", value: round.score },
          { label: "Max Combo", value: `${round.maxCombo}x` },
          { label: "Sliced", value: round.sliced },
          { label: "Missed", value: round.missed },
        ]}
      >
        <button type="button" className="modern-button button-primary" onClick={onPlayAgain}>
          Play Again
        </button>
        <button type="button" className="modern-button game-button-secondary" onClick={onSettings}>
          Settings
        </button>
      </ResultCard>
    </div>
  );
}
