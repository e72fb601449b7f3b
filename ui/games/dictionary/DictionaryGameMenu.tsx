import { Info, Play, Star } from "lucide-react";
import { DifficultyButtons, type DifficultyOption } from "../common/DifficultyButtons.tsx";
import { HowToCard } from "../common/HowToCard.tsx";
import { dictionaryGameDifficulties, type DictionaryGameDifficulty } from "./dictionaryRound.ts";

const difficultyOptions: readonly DifficultyOption<DictionaryGameDifficulty>[] = [
  { key: "easy", label: dictionaryGameDifficulties.easy.label, tone: "emerald" },
  { key: "medium", label: dictionaryGameDifficulties.medium.label, tone: "amber" },
  { key: "hard", label: dictionaryGameDifficulties.hard.label, tone: "rose" },
];

const howToSteps = [
  "Dictionary words appear one at a time. Type each character correctly.",
  "Complete words earn points. Longer words and streaks give bonus points!",
  "Press Escape to skip hard words. Type as many as you can before time runs out!",
];

interface DictionaryGameMenuProps {
  readonly difficulty: DictionaryGameDifficulty;
  readonly onDifficulty: (difficulty: DictionaryGameDifficulty) => void;
  readonly poolSize: number;
  readonly showEnglish: boolean;
  readonly onShowEnglish: (show: boolean) => void;
  readonly onStart: () => void;
}

/** The settings before a round: difficulty with its word pool, the hint switch, how to play, start. */
export function DictionaryGameMenu({ difficulty, onDifficulty, poolSize, showEnglish, onShowEnglish, onStart }: DictionaryGameMenuProps) {
  return (
    <div className="dict-game-menu">
      <section className="race-card">
        <h2 className="race-card-header">
          <Star aria-hidden="true" />
          Select Difficulty
        </h2>
        <DifficultyButtons options={difficultyOptions} selected={difficulty} onSelect={onDifficulty} label="Difficulty" />
        <p className="dict-game-menu-text">{dictionaryGameDifficulties[difficulty].description}</p>
        <p className="dict-game-menu-text" data-testid="dict-game-pool">
          Word pool: <strong>{poolSize.toLocaleString()}</strong> words
        </p>
      </section>
      <section className="race-card dict-game-hint-setting">
        <div>
          <p className="dict-game-hint-title" id="dict-game-hint-title">
            Show English word
          </p>
          <p className="dict-game-menu-text">Display the English word as a hint while typing</p>
        </div>
        <button
          type="button"
          role="switch"
          aria-checked={showEnglish}
          aria-labelledby="dict-game-hint-title"
          className={showEnglish ? "dict-game-switch dict-game-switch-on" : "dict-game-switch"}
          onClick={() => onShowEnglish(!showEnglish)}
        >
          <span className="dict-game-switch-knob" />
        </button>
      </section>
      <HowToCard heading="How to Play" icon={<Info aria-hidden="true" />} steps={howToSteps} />
      <button type="button" className="race-start-btn" onClick={onStart}>
        <Play size={20} aria-hidden="true" />
        Start Game
      </button>
    </div>
  );
}
