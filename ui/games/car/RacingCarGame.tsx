import { useEffect, useState } from "react";
import { useDictionary } from "../../dictionary/useDictionary.ts";
import { mapKey } from "../../keyboard/mapping.ts";
import { useProgress } from "../../shell/progressPort.ts";
import { GameHud } from "../common/GameHud.tsx";
import type { Random } from "../common/random.ts";
import { isTimeRunningOut, timeBarPercent } from "../common/roundClock.ts";
import { useInterval } from "../common/useInterval.ts";
import { useLatestState } from "../common/useLatestState.ts";
import { useRestartableTimeout } from "../common/useRestartableTimeout.ts";
import { useRoundKeys } from "../common/useRoundKeys.ts";
import { useRoundProgress } from "../common/useRoundProgress.ts";
import {
  clearFeedback,
  computerTickMs,
  countdownStepMs,
  feedbackShownMs,
  judgeKey,
  raceAtMenu,
  raceItem,
  raceJudgedKey,
  racePhase,
  raceKeyRole,
  skipTarget,
  startRace,
  stepCountdown,
  tickComputer,
  tickRaceClock,
} from "./race.ts";
import { RaceMenu } from "./RaceMenu.tsx";
import { RacePrompt } from "./RacePrompt.tsx";
import { RaceResult } from "./RaceResult.tsx";
import { raceDictionarySelection, raceDifficulties, fallbackRacePools, type RaceDifficultyKey } from "./raceTables.ts";
import { RaceTrack } from "./RaceTrack.tsx";
import "./race.css";

/** A race against a computer car: each correct key drives the learner's car forward. */
export function RacingCarGame({ random = Math.random }: { random?: Random }) {
  const load = useDictionary(raceDictionarySelection);
  const pools = load.status === "loaded" ? load.pool : fallbackRacePools;
  const [difficultyKey, setDifficultyKey] = useState<RaceDifficultyKey>("beginner");
  const [race, readRace, writeRace] = useLatestState(raceAtMenu);
  const feedbackClear = useRestartableTimeout();
  const difficulty = raceDifficulties[difficultyKey];
  const progress = useProgress();
  const pool = pools[difficultyKey];
  const { phase } = race;
  const playing = phase === "playing";
  useRoundProgress(racePhase(phase), 0, () => raceItem(readRace(), difficultyKey, difficulty));

  useInterval(() => writeRace(stepCountdown(readRace(), difficulty, pool, random)), countdownStepMs, phase === "countdown");
  useInterval(() => writeRace(tickRaceClock(readRace())), 1000, playing);
  useInterval(() => writeRace(tickComputer(readRace(), difficulty, random)), computerTickMs, playing);
  useEffect(() => {
    if (!playing) feedbackClear.cancel();
  }, [playing, feedbackClear]);

  useRoundKeys(
    playing,
    () => readRace().phase === "playing",
    (event) => {
      const role = raceKeyRole(event.key);
      if (role === "ignored") return;
      event.preventDefault();
      if (role === "skip") {
        feedbackClear.cancel();
        writeRace(skipTarget(readRace(), pool, random));
        return;
      }
      const judged = raceJudgedKey(readRace(), event.key);
      if (judged) progress.keyJudged(judged);
      writeRace(judgeKey(readRace(), mapKey(event.key), difficulty, pool, random));
      feedbackClear.restart(() => writeRace(clearFeedback(readRace())), feedbackShownMs);
    },
  );

  const start = () => writeRace(startRace());

  return (
    <div className="race-game">
      {phase === "menu" && <RaceMenu difficulty={difficultyKey} onDifficulty={setDifficultyKey} onStart={start} />}
      {phase === "countdown" && (
        <div className="race-countdown" role="status">
          <span className="race-countdown-number" key={race.countdown}>
            {race.countdown}
          </span>
          <span className="race-countdown-text">Get ready to type...</span>
        </div>
      )}
      {playing && (
        <div className="race-playing">
          <GameHud
            figures={[
              { label: "Time", value: `${race.timeLeft}s`, tone: isTimeRunningOut(race.timeLeft) ? "danger" : undefined },
              { label: "Score", value: race.score },
              { label: "Streak", value: `${race.streak}x`, tone: race.streak >= 5 ? "warning" : undefined },
              { label: "Errors", value: race.errors },
            ]}
            timePercent={timeBarPercent(race.timeLeft, difficulty.timeLimit)}
          />
          <RaceTrack player={race.playerProgress} computer={race.computerProgress} />
          <RacePrompt target={race.target} feedback={race.feedback} streak={race.streak} />
          <span className="race-go" aria-hidden="true">
            GO!
          </span>
        </div>
      )}
      {phase === "finished" && (
        <RaceResult race={race} onRaceAgain={start} onChangeDifficulty={() => writeRace(raceAtMenu)} />
      )}
    </div>
  );
}
