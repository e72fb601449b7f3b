import { memo, type ReactNode } from "react";
import { TimeBar } from "../common/TimeBar.tsx";
import { isTimeRunningOut, roundSeconds, timeBarPercent } from "../common/roundClock.ts";
import { startingLives } from "./fruitRound.ts";

const hearts = Array.from({ length: startingLives }, (_, index) => index);

function Stat({ label, children, tone }: { label: string; children: ReactNode; tone?: string }) {
  return (
    <div className="stat-card fn-stat">
      <span className="stat-label">{label}</span>
      <span className={tone ? `stat-value ${tone}` : "stat-value"}>{children}</span>
    </div>
  );
}

interface FruitRoundStatsProps {
  readonly timeLeft: number;
  readonly score: number;
  readonly combo: number;
  readonly lives: number;
  readonly typed: string;
}

/** The time bar and the round's figures above the arena; frames that only move fruits leave it alone. */
export const FruitRoundStats = memo(function FruitRoundStats({ timeLeft, score, combo, lives, typed }: FruitRoundStatsProps) {
  return (
    <section className="race-card fn-round-card" aria-label="Round">
      <TimeBar percent={timeBarPercent(timeLeft, roundSeconds)} />
      <div className="fn-stats">
        <Stat label="Time" tone={isTimeRunningOut(timeLeft) ? "game-tone-danger" : undefined}>
          {timeLeft}s
        </Stat>
        <Stat label="Score" tone="game-tone-brand">
          {score}
        </Stat>
        <Stat label="Combo" tone={combo >= 5 ? "game-tone-warning" : undefined}>
          {combo}x
        </Stat>
        <Stat label="Lives">
          <span className="fn-lives" role="img" aria-label={`${lives} of ${startingLives}`}>
            {hearts.map((index) => (
              <span key={index} className={index < lives ? "fn-life" : "fn-life fn-life-lost"} aria-hidden="true">
                ♥
              </span>
            ))}
          </span>
        </Stat>
        <Stat label="Typed">
          <span className="fn-typed" lang="pwo">
            {typed === "" ? "-" : typed}
          </span>
        </Stat>
      </div>
    </section>
  );
});
