import "./underwaterGame.css";
import { useEffect, useState } from "react";
import { useDictionary } from "../../dictionary/useDictionary.ts";
import { DifficultyButtons } from "../common/DifficultyButtons.tsx";
import { FieldResultCard } from "../common/FieldResultCard.tsx";
import { fieldRoundItem } from "../common/fieldRound.ts";
import type { SeaGameStatus } from "../common/gameStatus.ts";
import { PlayField } from "../common/PlayField.tsx";
import type { Random } from "../common/random.ts";
import { useFieldGame } from "../common/useFieldGame.ts";
import { SeaCreatureView } from "./SeaCreatureView.tsx";
import {
  lowestSeaField,
  seaDifficulties,
  seaFeedbackMs,
  seaJudgedKey,
  seaKeyUpdate,
  seaRules,
  seaStatus,
  seaWordSelection,
  targetCreature,
  unmeasuredSeaField,
  wordListMessage,
  type SeaLevel,
} from "./seaRules.ts";

const difficultyOptions = seaDifficulties.map(({ key, label }) => ({ key, label, tone: "cyan" as const }));

const scenery = (
  <>
    <span className="sea-light-band" />
    <span className="sea-glow sea-glow-1" />
    <span className="sea-glow sea-glow-2" />
    <span className="sea-floor" />
    <span className="sea-plant sea-plant-1" />
    <span className="sea-plant sea-plant-2" />
    <span className="sea-plant sea-plant-3" />
    <span className="sea-plant sea-plant-4" />
  </>
);

interface UnderwaterTypingGameProps {
  readonly onStatusChange: (status: SeaGameStatus) => void;
  readonly random?: Random;
}

/** Sea animals swim in with dictionary words; typing a word token by token catches its animal. */
export function UnderwaterTypingGame({ onStatusChange, random = Math.random }: UnderwaterTypingGameProps) {
  const load = useDictionary(seaWordSelection);
  const words = load.status === "loaded" ? load.pool : [];
  const message = wordListMessage(load);
  const [level, setLevel] = useState<SeaLevel>("easy");
  const difficulty = seaDifficulties.find(({ key }) => key === level) ?? seaDifficulties[0]!;
  const { attachField, ...game } = useFieldGame({
    rulesFor: (field) => seaRules(difficulty, words, field, random),
    keyUpdate: seaKeyUpdate,
    judgedKey: seaJudgedKey,
    finishedItem: (finished) => fieldRoundItem("underwater", level, finished),
    feedbackMs: seaFeedbackMs,
    unmeasuredField: unmeasuredSeaField,
    minFieldHeight: lowestSeaField,
  });
  const { round } = game;
  const status = seaStatus(round);
  const start = () => words.length > 0 && game.start();

  useEffect(() => onStatusChange(status));

  if (round.phase === "playing") {
    const target = targetCreature(round.targets);
    return (
      <PlayField
        game={game}
        attachField={attachField}
        theme="sea"
        keyboardHeading={"Lumbrasa Keyboard \u2022 Esc = Skip"}
        nextTarget={status.nextTargetToken}
        fieldClassName="sea-field"
        scenery={scenery}
        renderTarget={(creature) => (
          <SeaCreatureView
            word={creature.word}
            tokens={creature.tokens}
            progress={creature.progress}
            isTarget={creature === target}
            colorIndex={creature.colorIndex}
            variant={creature.variant}
          />
        )}
      />
    );
  }
  if (round.phase === "finished") {
    return (
      <FieldResultCard
        round={round}
        subtitle="Your underwater typing result"
        missedLabel="Missed"
        onPlayAgain={start}
        onSettings={game.backToMenu}
      />
    );
  }
  return (
    <div className="field-menu">
      <section className="field-menu-card">
        <h2>Underwater Sea Animal Typing</h2>
        <p>Type Lumbrasa words before sea animals swim out of screen.</p>
        <ol className="field-menu-steps sea-menu-box">
          <li>1. Follow the closest sea animal word.</li>
          <li>2. Type using Lumbrasa keyboard mapping.</li>
          <li>3. `Esc = Skip` one animal and lose one heart.</li>
        </ol>
        <span className="field-menu-label">Difficulty</span>
        <DifficultyButtons options={difficultyOptions} selected={level} onSelect={setLevel} label="Difficulty" />
        <p className="field-menu-source">
          Word source: `public/englishtopwo.json` • Ready words: <span data-testid="ready-count">{words.length}</span>
        </p>
        {load.status === "loading" && <p className="field-menu-source">Loading dictionary words...</p>}
        {message && (
          <div className="sea-menu-error" role="alert">
            {message}
          </div>
        )}
      </section>
      <button type="button" className="field-start sea-start" disabled={words.length === 0} onClick={start}>
        Start Sea Animal Typing
      </button>
    </div>
  );
}
