import type { Random } from "../common/random.ts";

/** A background star, placed in percent of the arena in both directions. */
export interface ArenaStar {
  readonly left: number;
  readonly top: number;
}

const starCount = 30;

export function arenaStars(random: Random): ArenaStar[] {
  return Array.from({ length: starCount }, () => ({ left: random() * 100, top: random() * 100 }));
}
