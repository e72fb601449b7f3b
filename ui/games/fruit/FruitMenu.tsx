import { Info, Play } from "lucide-react";
import { DifficultyButtons, type DifficultyOption } from "../common/DifficultyButtons.tsx";
import { HowToCard } from "../common/HowToCard.tsx";
import { fruitDifficulties, fruitSpeeds, type FruitDifficultyKey, type FruitSpeedKey } from "./fruitTables.ts";

const difficultyOptions: readonly DifficultyOption<FruitDifficultyKey>[] = [
  { key: "easy", label: fruitDifficulties.easy.label, tone: "emerald" },
  { key: "medium", label: fruitDifficulties.medium.label, tone: "amber" },
  { key: "hard", label: fruitDifficulties.hard.label, tone: "rose" },
];

const speedOptions: readonly DifficultyOption<FruitSpeedKey>[] = (
  Object.keys(fruitSpeeds) as FruitSpeedKey[]
).map((key) => ({ key, label: fruitSpeeds[key].label, tone: "brand" }));

const howToSteps = [
  "Characters fly up from the bottom of the arena like fruits",
  'Type the correct key to "slice" a character before it falls',
  "Build combos for bonus points. Miss 5 and the game ends!",
];

interface FruitMenuProps {
  readonly difficulty: FruitDifficultyKey;
  readonly speed: FruitSpeedKey;
  readonly onDifficulty: (difficulty: FruitDifficultyKey) => void;
  readonly onSpeed: (speed: FruitSpeedKey) => void;
  readonly onStart: () => void;
}

/** The settings of the next round and how it is played. */
export function FruitMenu({ difficulty, speed, onDifficulty, onSpeed, onStart }: FruitMenuProps) {
  return (
    <div className="fn-menu">
      <section className="race-card fn-settings">
        <h2 className="fn-settings-heading">Select Difficulty</h2>
        <DifficultyButtons options={difficultyOptions} selected={difficulty} onSelect={onDifficulty} label="Difficulty" />
        <p className="fn-settings-text">{fruitDifficulties[difficulty].menuText}</p>
        <hr className="fn-settings-separator" />
        <h2 className="fn-settings-heading">Fruit Coming Speed</h2>
        <DifficultyButtons
          options={speedOptions}
          selected={speed}
          onSelect={onSpeed}
          label="Fruit Coming Speed"
          className="fn-speed-choices"
        />
        <p className="fn-settings-text">{fruitSpeeds[speed].description}</p>
      </section>
      <HowToCard heading="How to Play" icon={<Info aria-hidden="true" />} steps={howToSteps} />
      <button type="button" className="modern-button button-primary fn-start" onClick={onStart}>
        <Play size={20} aria-hidden="true" />
        Start Game
      </button>
    </div>
  );
}
