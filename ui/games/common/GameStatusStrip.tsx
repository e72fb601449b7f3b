import { Clock, Heart, Star } from "lucide-react";
import "./fieldGames.css";
import type { FieldGameTheme } from "./GameKeyboardStrip.tsx";
import { feedbackOutput, startingLives, statusMissed, statusNextTarget, type GameStatus } from "./gameStatus.ts";
import { TimeBar } from "./TimeBar.tsx";

interface Chip {
  readonly label: string;
  readonly value: string;
  readonly tone?: "combo" | "hearts" | "hit" | "miss" | "word";
  /** Read instead of a value drawn with symbols. */
  readonly spoken?: string;
  /** The value is Karen text. */
  readonly karen?: boolean;
}

const heartsSpoken = (lives: number) => `${lives} of ${startingLives}`;

function ChipValue({ value, spoken, karen }: Pick<Chip, "value" | "spoken" | "karen">) {
  if (spoken !== undefined) {
    return (
      <dd>
        <span role="img" aria-label={spoken}>
          <span aria-hidden="true">{value}</span>
        </span>
      </dd>
    );
  }
  return <dd lang={karen ? "pwo" : undefined}>{value}</dd>;
}

function chipsOf(status: GameStatus): Chip[] {
  const feedback = status.typedFeedback;
  const chips: Chip[] = [
    { label: "Time", value: `${status.timeLeft}s` },
    { label: "Score", value: String(status.score) },
    { label: "Combo", value: `${status.combo}x`, tone: "combo" },
    { label: "Hearts", value: `\u2764 ${status.lives}/5`, tone: "hearts", spoken: heartsSpoken(status.lives) },
    { label: "Next", value: statusNextTarget(status) || "-", karen: true },
    {
      label: "Typed",
      value: feedback ? feedbackOutput(feedback) : "-",
      karen: true,
      ...(feedback && { tone: feedback.matched ? "hit" : "miss" }),
    },
    { label: "Missed", value: String(statusMissed(status)) },
  ];
  if ("nextTargetWord" in status) chips.push({ label: "Target: ", value: status.nextTargetWord || "-", tone: "word", karen: true });
  return chips;
}

/**
 * Time, score and hearts, each an icon and its figure, small enough for the top bar of a narrow window; and
 * for readers, the next target.
 */
function CompactStatus({ status, theme }: { status: GameStatus; theme: FieldGameTheme }) {
  const figures = [
    { label: "Time", icon: Clock, value: `${status.timeLeft}s`, tone: undefined, spoken: undefined },
    { label: "Score", icon: Star, value: String(status.score), tone: undefined, spoken: undefined },
    { label: "Hearts", icon: Heart, value: `${status.lives}/5`, tone: "hearts", spoken: heartsSpoken(status.lives) },
  ];
  return (
    <dl className={`field-status-compact field-theme-${theme}`} data-testid="game-status-compact">
      {figures.map(({ label, icon: Icon, value, tone, spoken }) => (
        <div className={tone ? `field-chip field-chip-${tone}` : "field-chip"} key={label} data-chip={label}>
          <dt>
            <Icon size={13} aria-hidden="true" />
            <span className="visually-hidden">{label}</span>
          </dt>
          <ChipValue value={value} spoken={spoken} />
        </div>
      ))}
      {/* The moving targets are hidden from readers, so they are told here what to type next. */}
      <div className="visually-hidden">
        <dt>Next</dt>
        <ChipValue value={statusNextTarget(status) || "-"} karen />
      </div>
    </dl>
  );
}

/**
 * The live figures of a moving-target game in its top bar, with the time bar under them. Windows too
 * narrow for the strip show the round's time, score and hearts alone while it is played, so no learner
 * plays blind.
 */
export function GameStatusStrip({ status, theme }: { status: GameStatus; theme: FieldGameTheme }) {
  return (
    <>
      {status.gameState === "playing" && <CompactStatus status={status} theme={theme} />}
      <div className={`field-status field-theme-${theme}`} data-testid="game-status">
        <dl className="field-status-chips">
          {chipsOf(status).map(({ label, value, tone, spoken, karen }) => (
            <div className={tone ? `field-chip field-chip-${tone}` : "field-chip"} key={label} data-chip={label.replace(":", "").trim()}>
              <dt>{label}</dt>
              <ChipValue value={value} spoken={spoken} karen={karen} />
            </div>
          ))}
        </dl>
        <TimeBar percent={status.gameState === "playing" ? status.timerPercent : 0} />
      </div>
    </>
  );
}
