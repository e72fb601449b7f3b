import "./games.css";
/** One choice of a game's settings; `tone` names the fill of the selected button. */
export interface DifficultyOption<Key extends string> {
  readonly key: Key;
  readonly label: string;
  readonly tone: "emerald" | "amber" | "rose" | "brand" | "blue" | "sky" | "cyan";
}

interface DifficultyButtonsProps<Key extends string> {
  readonly options: readonly DifficultyOption<Key>[];
  readonly selected: Key;
  readonly onSelect: (key: Key) => void;
  readonly label: string;
  readonly className?: string;
}

/** A row of buttons of which exactly one is selected, filled in its own colour. */
export function DifficultyButtons<Key extends string>({
  options,
  selected,
  onSelect,
  label,
  className,
}: DifficultyButtonsProps<Key>) {
  return (
    <div className={className ? `game-choices ${className}` : "game-choices"} role="group" aria-label={label}>
      {options.map((option) => {
        const isSelected = option.key === selected;
        return (
          <button
            key={option.key}
            type="button"
            className={isSelected ? `game-choice game-choice-selected game-choice-${option.tone}` : "game-choice"}
            aria-pressed={isSelected}
            onClick={() => onSelect(option.key)}
          >
            {option.label}
          </button>
        );
      })}
    </div>
  );
}
