import "./games.css";
import type { ReactNode } from "react";

export interface ResultFigure {
  readonly label: string;
  readonly value: ReactNode;
}

interface ResultCardProps {
  readonly won: boolean;
  /** The badge's picture: a star, a frown, ... */
  readonly icon: ReactNode;
  readonly title: string;
  readonly subtitle: ReactNode;
  /** Anything the game shows between the line and the figures. */
  readonly details?: ReactNode;
  readonly figures: readonly ResultFigure[];
  /** The buttons under the figures. */
  readonly children: ReactNode;
  readonly className?: string;
}

/** The card at the end of a round: badge, title, a line, figures in two columns and what to do next. */
export function ResultCard({ won, icon, title, subtitle, details, figures, children, className }: ResultCardProps) {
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
