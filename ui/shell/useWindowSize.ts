import { useEffect, useState } from "react";
import { useWindowEvent } from "./useWindowEvent.ts";

export interface WindowSize {
  readonly innerWidth: number;
  readonly innerHeight: number;
}

// Pre-rendered documents have no window; the real size is read once the page runs.
const unknownSize: WindowSize = { innerWidth: 0, innerHeight: 0 };

function readWindowSize(): WindowSize {
  return { innerWidth: window.innerWidth, innerHeight: window.innerHeight };
}

/** The window's inner size, read when the component is shown and on every resize. */
export function useWindowSize(): WindowSize {
  const [size, setSize] = useState(unknownSize);
  useEffect(() => setSize(readWindowSize()), []);
  useWindowEvent("resize", () => setSize(readWindowSize()));
  return size;
}
