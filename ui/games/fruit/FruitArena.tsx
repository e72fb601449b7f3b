import { memo, type CSSProperties } from "react";
import type { ArenaStar } from "./arenaStars.ts";
import type { Fruit, Slash } from "./fruitRound.ts";
import { particleOffsets } from "./fruitTables.ts";

/** A combo is worth celebrating from this many slices in a row. */
const comboShownFrom = 3;

interface FruitArenaProps {
  readonly measureRef: (element: HTMLDivElement | null) => void;
  readonly stars: readonly ArenaStar[];
  readonly fruits: readonly Fruit[];
  readonly slashes: readonly Slash[];
  readonly combo: number;
}

// The stars never move, so a frame redraws only what flies.
const Stars = memo(function Stars({ stars }: { stars: readonly ArenaStar[] }) {
  return stars.map((star, index) => (
    <span key={index} className="fn-star" style={{ left: `${star.left}%`, top: `${star.top}%` }} />
  ));
});

function FruitView({ fruit }: { fruit: Fruit }) {
  const style: CSSProperties = {
    left: `${fruit.x}%`,
    top: fruit.y,
    background: `linear-gradient(135deg, ${fruit.color.from}, ${fruit.color.to})`,
  };
  return (
    <span className="fn-word fn-word-active" style={style} data-testid="fruit">
      {fruit.char}
    </span>
  );
}

// A slash stays where it was cut, so frames redraw it only when it comes or goes.
const SlashView = memo(function SlashView({ slash }: { slash: Slash }) {
  return (
    <span className="fn-slash" style={{ left: `${slash.x}%`, top: slash.y }} aria-hidden="true">
      {slash.char}
      {particleOffsets.map((offset, index) => (
        <span
          key={index}
          className="fn-particle"
          style={{ "--fn-particle-x": `${offset.x}px`, "--fn-particle-y": `${offset.y}px` } as CSSProperties}
        />
      ))}
    </span>
  );
});

/** The dark sky the fruits fly in; whatever leaves it is clipped but stays in play. */
export function FruitArena({ measureRef, stars, fruits, slashes, combo }: FruitArenaProps) {
  return (
    <div ref={measureRef} className="fn-arena" data-testid="fruit-arena">
      <Stars stars={stars} />
      {fruits.map((fruit) => (
        <FruitView key={fruit.id} fruit={fruit} />
      ))}
      {slashes.map((slash) => (
        <SlashView key={slash.id} slash={slash} />
      ))}
      {combo >= comboShownFrom && <div className="fn-combo animate-bounce">{combo}x COMBO!</div>}
    </div>
  );
}
