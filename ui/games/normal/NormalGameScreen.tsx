import { Play, RotateCcw } from "lucide-react";
import { useCallback, useRef, useState } from "react";
import { normalGameTexts } from "../../dictionary/builtinTexts.ts";
import { normalGameSelection } from "../../dictionary/screenSelections.ts";
import { useDictionary } from "../../dictionary/useDictionary.ts";
import { BackButton } from "../../shell/BackButton.tsx";
import { gamesBackLink } from "../../shell/backLinks.ts";
import { useTypingRest } from "../../shell/useTypingRest.ts";
import type { Random } from "../common/random.ts";
import { isTimeRunningOut, roundSeconds, timeBarPercent } from "../common/roundClock.ts";
import { TimeBar } from "../common/TimeBar.tsx";
import { useInterval } from "../common/useInterval.ts";
import { useLatestState } from "../common/useLatestState.ts";
import { useRoundProgress } from "../common/useRoundProgress.ts";
import { CompletionToasts } from "./completionToast.tsx";
import {
  completeExercise,
  idleRound,
  isRoundFinished,
  normalPhase,
  normalRoundItem,
  receiveTexts,
  roundStatusText,
  startRound,
  tickRound,
  type NormalRound,
} from "./normalRound.ts";
import { NormalGamePanel } from "./NormalGamePanel.tsx";
import { freshTypingStats, textTyping, type TypingStats } from "./typingStats.ts";
import "./NormalGame.css";

const nothingInHand = { typed: "", stats: freshTypingStats };

function Chip({ label, value, danger = false }: { label: string; value: string | number; danger?: boolean }) {
  return (
    <div className="normal-game-chip">
      <span className="normal-game-chip-label">{label}</span>
      <span className={danger ? "normal-game-chip-value normal-game-chip-danger" : "normal-game-chip-value"}>{value}</span>
    </div>
  );
}

function RoundButton({ round, onPress }: { round: NormalRound; onPress: () => void }) {
  if (round.running) {
    return (
      <button type="button" className="modern-button normal-game-action normal-game-action-running" onClick={onPress}>
        <span className="normal-game-action-dot animate-pulse" aria-hidden="true" />
        Running...
      </button>
    );
  }
  const finished = isRoundFinished(round);
  return (
    <button
      type="button"
      className={`modern-button normal-game-action ${finished ? "normal-game-action-again" : "button-primary"}`}
      onClick={onPress}
    >
      {finished ? <RotateCcw size={16} aria-hidden="true" /> : <Play size={16} aria-hidden="true" />}
      {finished ? "Play Again" : "Start Game"}
    </button>
  );
}

/** The 60-second copying game: the round's clock, score and button above the typing panel. */
export function NormalGameScreen({ random = Math.random }: { random?: Random }) {
  const dictionary = useDictionary(normalGameSelection);
  const arrived = dictionary.status === "loaded" && dictionary.pool.length > 0 ? dictionary.pool : undefined;
  const pool = arrived ?? normalGameTexts;
  const [round, readRound, writeRound] = useLatestState(idleRound(normalGameTexts));
  const setRound = useCallback((change: (current: NormalRound) => NormalRound) => writeRound(change(readRound())), [readRound, writeRound]);
  const isRunning = useCallback(() => readRound().running, [readRound]);
  const [arrivedApplied, setArrivedApplied] = useState(false);
  if (arrived && !arrivedApplied) {
    setArrivedApplied(true);
    setRound((current) => receiveTexts(current, arrived));
  }

  // How far the text in hand is typed: read when it is completed or the round ends, so keys do not redraw
  // the screen.
  const inHand = useRef(nothingInHand);
  const onTyped = useCallback((typed: string, stats: TypingStats) => (inHand.current = { typed, stats }), []);
  const takeInHand = () => {
    const { typed, stats } = inHand.current;
    inHand.current = nothingInHand;
    return textTyping(typed, stats, performance.now());
  };
  useRoundProgress(normalPhase(round), round.roundNumber, () => normalRoundItem(round, takeInHand()));

  useInterval(() => setRound(tickRound), 1000, round.running);
  // Held by the round, not by each text's view: a finished text must not set the pulses going again.
  useTypingRest(round.running);
  const start = () => {
    inHand.current = nothingInHand;
    setRound((current) => startRound(current, pool, random));
  };
  const complete = useCallback(() => {
    const text = takeInHand();
    setRound((current) => completeExercise(current, pool, random, text));
  }, [pool, random, setRound]);

  const timePercent = round.running ? timeBarPercent(round.timeLeft, roundSeconds) : 0;
  return (
    <div className="screen-page normal-game-page">
      <header className="page-top-bar normal-game-top-bar">
        <div className="normal-game-top-row">
          <div className="page-top-lead normal-game-top-head">
            <BackButton link={gamesBackLink} />
            <h1 className="page-top-title">Normal Typing Game</h1>
          </div>
          <div className="normal-game-top-controls">
            <Chip label="Time" value={`${round.timeLeft}s`} danger={round.running && isTimeRunningOut(round.timeLeft)} />
            <Chip label="Score" value={round.score} />
            <Chip label="Completed" value={round.completed} />
            <RoundButton round={round} onPress={start} />
          </div>
        </div>
        <TimeBar percent={timePercent} />
      </header>
      <div className="page-body normal-game-body">
        <NormalGamePanel
          running={round.running}
          isFinished={isRoundFinished(round)}
          statusText={roundStatusText(round)}
          exercise={round.exercise}
          completed={round.completed}
          roundNumber={round.roundNumber}
          onComplete={complete}
          onTyped={onTyped}
          isRunning={isRunning}
        />
      </div>
      <CompletionToasts />
    </div>
  );
}
