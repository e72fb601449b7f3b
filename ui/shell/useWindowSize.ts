import { useState } from "react";
import { useWindowEvent } from "./useWindowEvent.ts";

export interface WindowSize {
  readonly innerWidth: number;
  readonly innerHeight: number;
}

function readWindowSize(): WindowSize {
  return { innerWidth: window.innerWidth, innerHeight: window.innerHeight };
}

/** The window's inner size, re-read on every resize. */
export function useWindowSize(): WindowSize {
  const [size, setSize] = useState(readWindowSize);
  useWindowEvent("resize", () => setSize(readWindowSize()));
  return size;
}
