import type { Random } from "./random.ts";

/** A random source for tests that returns the given numbers in turn. */
export function sequence(...numbers: number[]): Random {
  let next = 0;
  return () => {
    const number = numbers[next++];
    if (number === undefined) throw new Error("the fake random source ran out");
    return number;
  };
}
