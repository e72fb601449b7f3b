import { useState } from "react";
import { flushSync } from "react-dom";
import { useDictionary } from "../../dictionary/useDictionary.ts";
import { mapKey } from "../../keyboard/mapping.ts";
import { useProgress } from "../../shell/progressPort.ts";
import { useElementSize } from "../../shell/useElementSize.ts";
import type { GamePhase } from "../common/gamePhase.ts";
import { itemPlacer } from "../common/itemPlacer.ts";
import type { Random } from "../common/random.ts";
import { useAnimationFrames } from "../common/useAnimationFrames.ts";
import { useInterval } from "../common/useInterval.ts";
import { useLatestState } from "../common/useLatestState.ts";
import { usePendingTimeouts } from "../common/usePendingTimeouts.ts";
import { useRestartableTimeout } from "../common/useRestartableTimeout.ts";
import { useRoundKeys } from "../common/useRoundKeys.ts";
import { useRoundProgress } from "../common/useRoundProgress.ts";
import { arenaStars } from "./arenaStars.ts";
import { FruitArena } from "./FruitArena.tsx";
import { FruitMenu } from "./FruitMenu.tsx";
import { FruitResult } from "./FruitResult.tsx";
import { FruitRoundStats } from "./FruitRoundStats.tsx";
import {
  advanceFrame,
  frameRedrawsArena,
  freshFruitRound,
  fruitJudgedKey,
  fruitRoundItem,
  isRoundOver,
  isSlicingKey,
  removeSlash,
  sliceFruit,
  tickFruitClock,
  type Fruit,
  type FruitFrameSettings,
} from "./fruitRound.ts";
import {
  charactersInPlay,
  fruitDictionarySelection,
  fruitDifficulties,
  fruitPools,
  fruitSpeeds,
  spawnIntervalMs,
  type FruitDifficultyKey,
  type FruitSpeedKey,
} from "./fruitTables.ts";
import "./fruit.css";

/** Until the arena has been measured. */
const unmeasuredArenaHeight = 500;
/** Throws are scaled to the arena as measured; this only keeps a collapsed arena from flattening them. */
const lowestArenaHeight = 200;
const slashLifetimeMs = 600;
const typedShownMs = 300;

function placeFruit(element: HTMLElement, fruit: Fruit): void {
  element.style.left = `${fruit.x}%`;
  element.style.top = `${fruit.y}px`;
}

/** Characters thrown up as fruits, sliced by typing them, for one minute or five lives. */
export function FruitSlicingGame({ random = Math.random }: { random?: Random }) {
  const load = useDictionary(fruitDictionarySelection);
  const pools = load.status === "loaded" ? load.pool : fruitPools;
  const [inRound, setInRound] = useState(false);
  const [difficulty, setDifficulty] = useState<FruitDifficultyKey>("easy");
  const [speed, setSpeed] = useState<FruitSpeedKey>("normal");
  const [round, readRound, writeRound, keepRound] = useLatestState(freshFruitRound);
  const [placer] = useState(() => itemPlacer(() => readRound().fruits, placeFruit));
  const [typed, setTyped] = useState("");
  const typedClear = useRestartableTimeout();
  const slashRemovals = usePendingTimeouts();
  const [stars] = useState(() => arenaStars(random));
  const [arenaRef, arenaSize] = useElementSize<HTMLDivElement>();

  const phase: GamePhase = !inRound ? "menu" : isRoundOver(round) ? "finished" : "playing";
  const playing = phase === "playing";
  const progress = useProgress();
  useRoundProgress(phase, 0, () => fruitRoundItem(readRound(), difficulty));
  const { pointsPerSlice } = fruitDifficulties[difficulty];
  const settings: FruitFrameSettings = {
    characters: charactersInPlay(pools, difficulty),
    spawnIntervalMs: spawnIntervalMs(difficulty, speed),
    motionMultiplier: fruitSpeeds[speed].motionMultiplier,
    arenaHeight: arenaSize.height > 0 ? Math.max(lowestArenaHeight, arenaSize.height) : unmeasuredArenaHeight,
  };

  // Each handler re-checks the round: the last life can go between a render and the next event. A frame
  // that only moves fruits renders nothing and writes their places straight to their elements; one that
  // changes the set renders within the frame, so new fruits show up at this frame's places.
  useAnimationFrames((frameTime, previousFrameTime) => {
    const before = readRound();
    if (isRoundOver(before)) return;
    const after = advanceFrame(before, frameTime, previousFrameTime, settings, random);
    if (frameRedrawsArena(before, after)) flushSync(() => writeRound(after));
    else keepRound(after);
    placer.placeAll(after.fruits);
  }, playing);

  useInterval(
    () => {
      const current = readRound();
      if (!isRoundOver(current)) writeRound(tickFruitClock(current));
    },
    1000,
    playing,
  );

  useRoundKeys(
    playing,
    () => !isRoundOver(readRound()),
    (event) => {
      if (!isSlicingKey(event.key)) return;
      event.preventDefault();
      const text = mapKey(event.key);
      const before = readRound();
      const judged = fruitJudgedKey(before, event.key);
      if (judged) progress.keyJudged(judged);
      const after = sliceFruit(before, text, pointsPerSlice);
      if (after !== before) {
        writeRound(after);
        const slashId = after.lastSlashId;
        slashRemovals.schedule(() => writeRound(removeSlash(readRound(), slashId)), slashLifetimeMs);
      }
      setTyped(text);
      typedClear.restart(() => setTyped(""), typedShownMs);
    },
  );

  const startRound = () => {
    typedClear.cancel();
    slashRemovals.cancelAll();
    setTyped("");
    writeRound(freshFruitRound);
    setInRound(true);
  };

  if (phase === "menu") {
    return (
      <div className="fn-game">
        <FruitMenu
          difficulty={difficulty}
          speed={speed}
          onDifficulty={setDifficulty}
          onSpeed={setSpeed}
          onStart={startRound}
        />
      </div>
    );
  }
  if (phase === "finished") {
    return (
      <div className="fn-game">
        <FruitResult
          round={round}
          onPlayAgain={startRound}
          onSettings={() => setInRound(false)}
        />
      </div>
    );
  }
  return (
    <div className="fn-game fn-game-playing">
      <FruitRoundStats
        timeLeft={round.timeLeft}
        score={round.score}
        combo={round.combo}
        lives={round.lives}
        typed={typed}
      />
      <FruitArena
        measureRef={arenaRef}
        stars={stars}
        fruits={round.fruits}
        fruitRef={placer.refFor}
        slashes={round.slashes}
        combo={round.combo}
      />
    </div>
  );
}
