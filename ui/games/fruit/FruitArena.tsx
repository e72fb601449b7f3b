import { memo, type CSSProperties } from "react";
import type { ItemRef } from "../common/itemPlacer.ts";
import type { ArenaStar } from "./arenaStars.ts";
import { comboFrom, type Fruit, type Slash } from "./fruitRound.ts";
import { particleOffsets, type FruitColor } from "./fruitTables.ts";
import { CapsLockNotice } from "../../shell/CapsLockNotice.tsx";

interface FruitArenaProps {
  readonly measureRef: (element: HTMLDivElement | null) => void;
  readonly stars: readonly ArenaStar[];
  readonly fruits: readonly Fruit[];
  /** For each fruit's element: frames place it without a render. */
  readonly fruitRef: (id: number) => ItemRef;
  readonly slashes: readonly Slash[];
  readonly combo: number;
}

// The stars never move, so a frame redraws only what flies.
const Stars = memo(function Stars({ stars }: { stars: readonly ArenaStar[] }) {
  return stars.map((star, index) => (
    <span key={index} className="fn-star" style={{ left: `${star.left}%`, top: `${star.top}%` }} />
  ));
});

// A fruit's look never changes in flight, so frames redraw it only when it comes or goes.
const FruitView = memo(function FruitView({
  char,
  color,
  elementRef,
}: {
  char: string;
  color: FruitColor;
  elementRef: ItemRef;
}) {
  return (
    <span
      ref={elementRef}
      className="fn-word fn-word-active"
      style={{ background: `linear-gradient(135deg, ${color.from}, ${color.to})` }}
      data-testid="fruit"
      aria-hidden="true"
      lang="pwo"
    >
      {char}
    </span>
  );
});

// A slash stays where it was cut, so frames redraw it only when it comes or goes.
const SlashView = memo(function SlashView({ slash }: { slash: Slash }) {
  return (
    <span className="fn-slash" style={{ left: `${slash.x}%`, top: slash.y }} aria-hidden="true" lang="pwo">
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

/**
 * The dark sky the fruits fly in; whatever leaves it is clipped but stays in play. What flies is hidden from
 * readers, who get the round's figures above the arena instead.
 */
export function FruitArena({ measureRef, stars, fruits, fruitRef, slashes, combo }: FruitArenaProps) {
  return (
    <div ref={measureRef} className="fn-arena" data-testid="fruit-arena">
      <CapsLockNotice placement="inside" />
      <Stars stars={stars} />
      {fruits.map((fruit) => (
        <FruitView key={fruit.id} char={fruit.char} color={fruit.color} elementRef={fruitRef(fruit.id)} />
      ))}
      {slashes.map((slash) => (
        <SlashView key={slash.id} slash={slash} />
      ))}
      {combo >= comboFrom && (
        <div className="fn-combo animate-bounce" aria-hidden="true">
          {combo}x COMBO!
        </div>
      )}
    </div>
  );
}
