import type { Random } from "./random.ts";

/** For tests: a random source that returns the given numbers in turn and fails once they run out. */
export function randomSequence(...numbers: number[]): Random {
  let next = 0;
  return () => {
    const number = numbers[next++];
    if (number === undefined) throw new Error("the fake random source ran out");
    return number;
  };
}
