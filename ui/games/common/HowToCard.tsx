import "./games.css";
import type { ReactNode } from "react";

interface HowToCardProps {
  readonly heading: string;
  readonly icon: ReactNode;
  /** Shown numbered from 1. */
  readonly steps: readonly ReactNode[];
  readonly className?: string;
}

/** A card of numbered steps explaining a game. */
export function HowToCard({ heading, icon, steps, className }: HowToCardProps) {
  return (
    <section className={className ? `race-card ${className}` : "race-card"}>
      <h2 className="race-card-header">
        {icon}
        {heading}
      </h2>
      <ol className="game-howto-steps">
        {steps.map((step, index) => (
          <li className="game-howto-step" key={index}>
            <span className="race-howto-num">{index + 1}</span>
            <span>{step}</span>
          </li>
        ))}
      </ol>
    </section>
  );
}
