import { Car, Info, Play, Star } from "lucide-react";
import { HowToCard } from "../common/HowToCard.tsx";
import { RaceTrack } from "./RaceTrack.tsx";
import {
  aiPaceLabel,
  penaltyLabel,
  raceDifficulties,
  raceDifficultyKeys,
  type RaceDifficultyKey,
} from "./raceTables.ts";

const howToSteps = [
  "Type the character shown on screen.",
  "Correct keys move your car. Streak gives bonus speed.",
  "Wrong keys lose progress. `Esc` skips to next word.",
];

/** Where both cars wait in the preview. */
const startingGrid = 2;

interface RaceMenuProps {
  readonly difficulty: RaceDifficultyKey;
  readonly onDifficulty: (difficulty: RaceDifficultyKey) => void;
  readonly onStart: () => void;
}

export function RaceMenu({ difficulty, onDifficulty, onStart }: RaceMenuProps) {
  const selected = raceDifficulties[difficulty];
  return (
    <div className="race-menu">
      <div className="race-menu-top">
        <section className="race-card">
          <h2 className="race-card-header">
            <Star aria-hidden="true" />
            Select Difficulty
          </h2>
          <div className="race-diff-grid" role="group" aria-label="Difficulty">
            {raceDifficultyKeys.map((key) => {
              const { label, emoji, color } = raceDifficulties[key];
              const active = key === difficulty;
              return (
                <button
                  key={key}
                  type="button"
                  className={active ? `race-diff-btn race-diff-btn-active race-diff-btn-${color}` : "race-diff-btn"}
                  aria-pressed={active}
                  onClick={() => onDifficulty(key)}
                >
                  <span className="race-diff-emoji race-emoji" role="img" aria-label={label}>
                    {emoji}
                  </span>
                  <span className="race-diff-label">{label}</span>
                </button>
              );
            })}
          </div>
          <p className="race-diff-description">{selected.description}</p>
          <p className="race-diff-facts">
            <span>
              Time: <strong>{selected.timeLimit}s</strong>
            </span>
            <span>
              AI: <strong>{aiPaceLabel(selected.aiSpeed)}</strong>
            </span>
            <span>
              Penalty: <strong>{penaltyLabel(selected.wrongPenalty)}</strong>
            </span>
          </p>
        </section>
        <section className="race-card race-preview">
          <h2 className="race-card-header">
            <Car aria-hidden="true" />
            Race Preview
          </h2>
          <RaceTrack player={startingGrid} computer={startingGrid} small />
        </section>
      </div>
      <HowToCard heading="How to Play" icon={<Info aria-hidden="true" />} steps={howToSteps} className="race-howto" />
      <p className="race-start-tip">Tap Start and beat the robot car!</p>
      <button type="button" className="race-start-btn race-start-pulse" onClick={onStart}>
        <span className="race-emoji" aria-hidden="true">
          ⭐
        </span>
        <Play size={20} aria-hidden="true" />
        Start Race
        <span className="race-emoji" aria-hidden="true">
          🏁
        </span>
      </button>
    </div>
  );
}
