import type { ReactNode } from "react";
import { TimeBar } from "../common/TimeBar.tsx";
import { isTimeRunningOut, roundSeconds, timeBarPercent } from "../common/roundClock.ts";
import { startingLives, type FruitRound } from "./fruitRound.ts";

const hearts = Array.from({ length: startingLives }, (_, index) => index);

function Stat({ label, children, tone }: { label: string; children: ReactNode; tone?: string }) {
  return (
    <div className="stat-card fn-stat">
      <span className="stat-label">{label}</span>
      <span className={tone ? `stat-value ${tone}` : "stat-value"}>{children}</span>
    </div>
  );
}

/** The time bar and the round's figures above the arena. */
export function FruitRoundStats({ round, typed }: { round: FruitRound; typed: string }) {
  return (
    <section className="race-card fn-round-card" aria-label="Round">
      <TimeBar percent={timeBarPercent(round.timeLeft, roundSeconds)} />
      <div className="fn-stats">
        <Stat label="Time" tone={isTimeRunningOut(round.timeLeft) ? "game-tone-danger" : undefined}>
          {round.timeLeft}s
        </Stat>
        <Stat label="Score" tone="game-tone-brand">
          {round.score}
        </Stat>
        <Stat label="Combo" tone={round.combo >= 5 ? "game-tone-warning" : undefined}>
          {round.combo}x
        </Stat>
        <Stat label="Lives">
          <span className="fn-lives" aria-label={`${round.lives} of ${startingLives}`}>
            {hearts.map((index) => (
              <span key={index} className={index < round.lives ? "fn-life" : "fn-life fn-life-lost"}>
                ♥
              </span>
            ))}
          </span>
        </Stat>
        <Stat label="Typed">
          <span className="fn-typed">{typed === "" ? "-" : typed}</span>
        </Stat>
      </div>
    </section>
  );
}
