import { Star } from "lucide-react";
import { useMemo, useRef, useState } from "react";
import type { DictionaryEntry } from "../../dictionary/dictionaryEntry.ts";
import { entriesWithMeaningUpTo } from "../../dictionary/practiceEntries.ts";
import { practiceSelection } from "../../dictionary/screenSelections.ts";
import { useDictionary } from "../../dictionary/useDictionary.ts";
import { useProgress } from "../../shell/progressPort.ts";
import { useWindowEvent } from "../../shell/useWindowEvent.ts";
import type { GamePhase } from "../common/gamePhase.ts";
import { GameHud } from "../common/GameHud.tsx";
import type { Random } from "../common/random.ts";
import { ResultCard } from "../common/ResultCard.tsx";
import { isTimeRunningOut, timeBarPercent } from "../common/roundClock.ts";
import { useInterval } from "../common/useInterval.ts";
import { useRestartableTimeout } from "../common/useRestartableTimeout.ts";
import { useRoundKeys } from "../common/useRoundKeys.ts";
import { useRoundProgress } from "../common/useRoundProgress.ts";
import { DictionaryGameMenu } from "./DictionaryGameMenu.tsx";
import { DictionaryWordCard } from "./DictionaryWordCard.tsx";
import {
  dictionaryGameDifficulties,
  dictionaryJudgedKey,
  dictionaryKeyStep,
  dictionaryRoundItem,
  roundAccuracy,
  startDictionaryRound,
  tickDictionaryRound,
  type DictionaryGameDifficulty,
  type DictionaryRound,
} from "./dictionaryRound.ts";

const noEntries: readonly DictionaryEntry[] = [];
const flashMs = 500;

/** The dictionary game: choose a difficulty, type words against the clock, see the result. */
export function DictionaryTypingGame({ random = Math.random }: { random?: Random }) {
  const load = useDictionary(practiceSelection);
  // A failed load is an empty list: the menu shows a pool of 0 and a round has nothing to type.
  const entries = load.status === "loaded" ? load.pool : noEntries;
  const [difficulty, setDifficulty] = useState<DictionaryGameDifficulty>("easy");
  const [showEnglish, setShowEnglish] = useState(true);
  const [phase, setPhase] = useState<GamePhase>("menu");
  const [round, setRoundState] = useState<DictionaryRound>(() => startDictionaryRound(noEntries, 0, random));
  const [flash, setFlash] = useState(false);
  const flashTimeout = useRestartableTimeout();
  const latest = useRef(round);
  const composing = useRef(false);
  const level = dictionaryGameDifficulties[difficulty];
  const pool = useMemo(() => entriesWithMeaningUpTo(entries, level.maxLen), [entries, level.maxLen]);

  const setRound = (next: DictionaryRound) => {
    latest.current = next;
    setRoundState(next);
  };
  const start = () => {
    flashTimeout.cancel();
    setFlash(false);
    setRound(startDictionaryRound(pool, level.time, random));
    setPhase("playing");
  };

  const playing = phase === "playing";
  const progress = useProgress();
  useRoundProgress(phase, 0, () => dictionaryRoundItem(latest.current, difficulty));
  useInterval(
    () => {
      const next = tickDictionaryRound(latest.current);
      setRound(next);
      if (next.timeLeft === 0) setPhase("finished");
    },
    1000,
    playing,
  );
  useRoundKeys(
    playing && round.entry !== undefined,
    () => latest.current.timeLeft > 0,
    (event) => {
      const before = latest.current;
      const step = dictionaryKeyStep(before, event.key, composing.current, pool, random);
      if (step.kind === "ignore") return;
      event.preventDefault();
      const judged = dictionaryJudgedKey(before, event.key, step);
      if (judged) progress.keyJudged(judged);
      setRound(step.round);
      if (step.completed) {
        setFlash(true);
        flashTimeout.restart(() => setFlash(false), flashMs);
      }
    },
  );
  useWindowEvent("compositionstart", () => (composing.current = true), playing);
  useWindowEvent("compositionend", () => (composing.current = false), playing);

  if (load.status === "loading") return <div className="dict-game-loading">Loading dictionary...</div>;

  if (phase === "menu") {
    return (
      <DictionaryGameMenu
        difficulty={difficulty}
        onDifficulty={setDifficulty}
        poolSize={pool.length}
        showEnglish={showEnglish}
        onShowEnglish={setShowEnglish}
        onStart={start}
      />
    );
  }

  if (phase === "finished") {
    return (
      <div className="dict-game-result">
        <ResultCard
          won
          icon={<Star size={32} aria-hidden="true" />}
          title="Time's Up!"
          subtitle="Great effort! Here are your results."
          figures={[
            { label: "Score", value: round.score },
            { label: "Words", value: round.words },
            { label: "Best Streak", value: `${round.bestStreak}x` },
            { label: "Accuracy", value: `${roundAccuracy(round.words, round.mistakes)}%` },
          ]}
        >
          <button type="button" className="modern-button button-primary" onClick={start}>
            Play Again
          </button>
          <button type="button" className="modern-button dict-game-settings" onClick={() => setPhase("menu")}>
            Settings
          </button>
        </ResultCard>
      </div>
    );
  }

  return (
    <div className="dict-game-play">
      <GameHud
        figures={[
          { label: "Time", value: `${round.timeLeft}s`, tone: isTimeRunningOut(round.timeLeft) ? "danger" : undefined },
          { label: "Score", value: round.score, tone: "brand" },
          { label: "Words", value: round.words },
          { label: "Streak", value: `${round.streak}x`, tone: round.streak >= 3 ? "warning" : undefined },
        ]}
        timePercent={timeBarPercent(round.timeLeft, level.time)}
      />
      <DictionaryWordCard round={round} flash={flash} showEnglish={showEnglish} />
      <p className="dict-game-skip-hint">
        Press <kbd className="dict-game-key">Esc</kbd> to skip this word
      </p>
    </div>
  );
}
