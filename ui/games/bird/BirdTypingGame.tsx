import "./birdGame.css";
import { useEffect, useState } from "react";
import type { BirdLevel } from "../../dictionary/keyOutputPools.ts";
import { useDictionary } from "../../dictionary/useDictionary.ts";
import { DifficultyButtons } from "../common/DifficultyButtons.tsx";
import { FieldResultCard } from "../common/FieldResultCard.tsx";
import { fieldRoundItem } from "../common/fieldRound.ts";
import type { BirdGameStatus } from "../common/gameStatus.ts";
import { PlayField } from "../common/PlayField.tsx";
import type { Random } from "../common/random.ts";
import { useFieldGame } from "../common/useFieldGame.ts";
import { BalloonBird } from "./BalloonBird.tsx";
import {
  birdDifficulties,
  birdFeedbackMs,
  birdJudgedKey,
  birdKeyUpdate,
  birdPoolSelection,
  birdRules,
  birdStatus,
  fallbackBirdPools,
  lowestBirdField,
  nextTargetChar,
  unmeasuredBirdField,
  type FlyingBird,
} from "./birdRules.ts";

const difficultyOptions = birdDifficulties.map(({ key, label }) => ({ key, label, tone: "sky" as const }));

const clouds = (
  <>
    <span className="bird-cloud bird-cloud-1" />
    <span className="bird-cloud bird-cloud-2" />
    <span className="bird-cloud bird-cloud-3" />
  </>
);

const renderBird = (bird: FlyingBird) => <BalloonBird char={bird.char} color={bird.color} />;

interface BirdTypingGameProps {
  readonly onStatusChange: (status: BirdGameStatus) => void;
  readonly random?: Random;
}

/** Birds carry balloons with Karen characters across the sky; typing a character pops the leftmost one. */
export function BirdTypingGame({ onStatusChange, random = Math.random }: BirdTypingGameProps) {
  const load = useDictionary(birdPoolSelection);
  const pools = load.status === "loaded" ? load.pool : fallbackBirdPools;
  const [level, setLevel] = useState<BirdLevel>("easy");
  const difficulty = birdDifficulties.find(({ key }) => key === level) ?? birdDifficulties[0]!;
  const pool = pools[level];
  const { attachField, ...game } = useFieldGame({
    rulesFor: (field) => birdRules(difficulty, pool, field, random),
    keyUpdate: birdKeyUpdate,
    judgedKey: birdJudgedKey,
    finishedItem: (finished) => fieldRoundItem("bird", level, finished),
    feedbackMs: birdFeedbackMs,
    unmeasuredField: unmeasuredBirdField,
    minFieldHeight: lowestBirdField,
  });
  const { round } = game;
  const start = () => pool.length > 0 && game.start();

  useEffect(() => onStatusChange(birdStatus(round)));

  if (round.phase === "playing") {
    return (
      <PlayField
        game={game}
        attachField={attachField}
        theme="bird"
        keyboardHeading="Lumbrasa Keyboard"
        nextTarget={nextTargetChar(round.targets)}
        fieldClassName="bird-field"
        scenery={clouds}
        renderTarget={renderBird}
      />
    );
  }
  if (round.phase === "finished") {
    return (
      <FieldResultCard
        round={round}
        subtitle="Your bird typing result"
        missedLabel="Missed Birds"
        onPlayAgain={start}
        onSettings={game.backToMenu}
      />
    );
  }
  return (
    <div className="field-menu">
      <section className="field-menu-card">
        <h2>Bird Typing</h2>
        <p>Type Lumbrasa characters before birds reach the left side.</p>
        <span className="field-menu-label">Difficulty</span>
        <DifficultyButtons options={difficultyOptions} selected={level} onSelect={setLevel} label="Difficulty" />
        <ol className="field-menu-steps">
          <li>1. Watch the closest balloon Lumbrasa character.</li>
          <li>2. Type physical keys using Lumbrasa keyboard mapping.</li>
          <li>3. If birds pass the left edge, you lose hearts.</li>
        </ol>
        <p className="field-menu-source">
          Data source: public/englishtopwo.json • Ready tokens: <span data-testid="ready-count">{pool.length}</span>
        </p>
      </section>
      <button type="button" className="field-start bird-start" onClick={start}>
        Start Bird Typing
      </button>
    </div>
  );
}
