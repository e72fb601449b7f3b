import { Play, RotateCcw } from "lucide-react";
import { useCallback, useMemo, useRef, useState } from "react";
import { normalGameTexts } from "../../dictionary/builtinTexts.ts";
import { normalGameSelection } from "../../dictionary/screenSelections.ts";
import { useDictionary } from "../../dictionary/useDictionary.ts";
import { useLearnerTexts } from "../../dictionary/useLearnerTexts.ts";
import { BackButton } from "../../shell/BackButton.tsx";
import { useAnnouncement } from "../../shell/LiveAnnouncer.tsx";
import { useProgress } from "../../shell/progressPort.ts";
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
  learnerTextItem,
  normalPhase,
  normalRoundItem,
  receiveTexts,
  roundStatusText,
  startRound,
  tickRound,
  type NormalRound,
} from "./normalRound.ts";
import { NormalGamePanel } from "./NormalGamePanel.tsx";
import { TextSourceChoice } from "./TextSourceChoice.tsx";
import { useTextSource } from "./textSource.ts";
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

function RoundButton({ round, onPress, nothingToType }: { round: NormalRound; onPress: () => void; nothingToType: boolean }) {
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
      disabled={nothingToType}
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
  const [source, chooseSource] = useTextSource();
  const learnerTexts = useLearnerTexts();
  const learnerPool = useMemo(() => learnerTexts.flatMap((text) => text.exercises), [learnerTexts]);
  const onLearnerTexts = source === "mine";
  const pool = onLearnerTexts ? learnerPool : (arrived ?? normalGameTexts);
  const [round, readRound, writeRound] = useLatestState(idleRound(normalGameTexts));
  const setRound = useCallback((change: (current: NormalRound) => NormalRound) => writeRound(change(readRound())), [readRound, writeRound]);
  const isRunning = useCallback(() => readRound().running, [readRound]);
  const [arrivedApplied, setArrivedApplied] = useState(false);
  // The dictionary takes over only from the built-in texts.
  if (arrived && !arrivedApplied && !onLearnerTexts) {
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
  useRoundProgress(normalPhase(round), round.roundNumber, () => (onLearnerTexts ? undefined : normalRoundItem(round, takeInHand())));

  useInterval(() => setRound(tickRound), 1000, round.running);
  // Held by the round, not by each text's view: a finished text must not set the pulses going again.
  useTypingRest(round.running);
  const start = () => {
    inHand.current = nothingInHand;
    setRound((current) => startRound(current, pool, random));
  };
  const progress = useProgress();
  const complete = useCallback(() => {
    const text = takeInHand();
    const current = readRound();
    if (onLearnerTexts && current.running) progress.finished(learnerTextItem(current.exercise, text));
    setRound((playing) => completeExercise(playing, pool, random, text));
  }, [onLearnerTexts, pool, progress, random, readRound, setRound]);

  const finished = isRoundFinished(round);
  useAnnouncement(finished ? `${roundStatusText(round)} Score: ${round.score}. Completed: ${round.completed}.` : undefined);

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
            <RoundButton round={round} onPress={start} nothingToType={pool.length === 0} />
          </div>
        </div>
        <TimeBar percent={timePercent} />
      </header>
      <div className="page-body normal-game-body">
        <NormalGamePanel
          running={round.running}
          isFinished={finished}
          statusText={roundStatusText(round)}
          exercise={round.exercise}
          completed={round.completed}
          roundNumber={round.roundNumber}
          onComplete={complete}
          onTyped={onTyped}
          isRunning={isRunning}
          sourceChoice={<TextSourceChoice source={source} onChange={chooseSource} />}
          noTexts={pool.length === 0}
        />
      </div>
      <CompletionToasts />
    </div>
  );
}
