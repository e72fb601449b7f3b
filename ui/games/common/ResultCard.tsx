import "./games.css";
import type { ReactNode } from "react";
import { useAnnouncement } from "../../shell/LiveAnnouncer.tsx";

export interface ResultFigure {
  readonly label: string;
  readonly value: string | number;
}

interface ResultCardProps {
  readonly won: boolean;
  /** The badge's picture: a star, a frown, ... */
  readonly icon: ReactNode;
  readonly title: string;
  readonly subtitle: string;
  /** Anything the game shows between the line and the figures. */
  readonly details?: ReactNode;
  readonly figures: readonly ResultFigure[];
  /** The buttons under the figures. */
  readonly children: ReactNode;
  readonly className?: string;
}

const asSentence = (text: string) => (/[.!?]$/.test(text) ? text : `${text}.`);

/** What a reader hears as the card comes: how the round ended and each figure. */
export function resultAnnouncement(title: string, subtitle: string, figures: readonly ResultFigure[]): string {
  return [title, subtitle, ...figures.map(({ label, value }) => `${label}: ${value}`)].map(asSentence).join(" ");
}

/** The card at the end of a round: badge, title, a line, figures in two columns and what to do next. */
export function ResultCard({ won, icon, title, subtitle, details, figures, children, className }: ResultCardProps) {
  useAnnouncement(resultAnnouncement(title, subtitle, figures));
  return (
    <section className={className ? `race-result-card ${className}` : "race-result-card"} aria-label="Result">
      <div className={`race-result-badge ${won ? "race-result-badge-win" : "race-result-badge-lose"}`}>{icon}</div>
      <h2 className="game-result-title">{title}</h2>
      <p className="game-result-subtitle">{subtitle}</p>
      {details}
      <dl className="game-result-figures">
        {figures.map(({ label, value }) => (
          <div className="game-result-figure" key={label}>
            <dt>{label}</dt>
            <dd>{value}</dd>
          </div>
        ))}
      </dl>
      <div className="game-result-actions">{children}</div>
    </section>
  );
}
