import { Frown, Trophy } from "lucide-react";
import type { FieldRound, FieldTarget } from "./fieldRound.ts";
import { roundResultTitle } from "./fieldRound.ts";
import { ResultCard } from "./ResultCard.tsx";

interface FieldResultCardProps<Target extends FieldTarget> {
  readonly round: FieldRound<Target>;
  readonly subtitle: string;
  readonly missedLabel: string;
  readonly onPlayAgain: () => void;
  readonly onSettings: () => void;
}

/** The end of a moving-target round: how it ended, its figures, and a new round or the menu. */
export function FieldResultCard<Target extends FieldTarget>({
  round,
  subtitle,
  missedLabel,
  onPlayAgain,
  onSettings,
}: FieldResultCardProps<Target>) {
  const heartsLeft = round.lives > 0;
  return (
    <ResultCard
      won={heartsLeft}
      icon={heartsLeft ? <Trophy size={30} /> : <Frown size={30} />}
      title={roundResultTitle(round.lives)}
      subtitle={subtitle}
      figures={[
        { label: "Score", value: round.score },
        { label: "Best Combo", value: `${round.bestCombo}x` },
        { label: missedLabel, value: round.missed },
        { label: "Mistakes", value: round.mistakes },
      ]}
    >
      <button type="button" className="field-result-button field-result-button-primary" onClick={onPlayAgain}>
        Play Again
      </button>
      <button type="button" className="field-result-button" onClick={onSettings}>
        Settings
      </button>
    </ResultCard>
  );
}
