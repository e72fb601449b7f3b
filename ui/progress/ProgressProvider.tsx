import { useEffect, useState, type ReactNode } from "react";
import { useLocation } from "react-router";
import { ProgressContext, silentProgressPort } from "../shell/progressPort.ts";
import { useWindowEvent } from "../shell/useWindowEvent.ts";
import { browserProgressRecorder } from "./browserRecorder.ts";

/**
 * Gives every screen the learner's progress store, writes what is pending when a screen is left, and takes in
 * what other copies of the program wrote.
 */
export function ProgressProvider({ children }: { children: ReactNode }) {
  const [recorder] = useState(browserProgressRecorder);
  const { pathname } = useLocation();
  useEffect(() => () => recorder?.flush(), [recorder, pathname]);
  useWindowEvent("pagehide", () => recorder?.flush(), recorder !== undefined);
  // Another copy of the program may have written meanwhile.
  useWindowEvent("focus", () => void recorder?.takeInOtherWrites(), recorder !== undefined);
  return <ProgressContext value={recorder ?? silentProgressPort}>{children}</ProgressContext>;
}
