import { useEffect, useState, type ReactNode } from "react";
import { useLocation } from "react-router";
import { ProgressContext, silentProgressPort } from "../shell/progressPort.ts";
import { useWindowEvent } from "../shell/useWindowEvent.ts";
import { browserProgressRecorder } from "./browserRecorder.ts";

/** Gives every screen the learner's progress store, and writes what is pending when a screen is left. */
export function ProgressProvider({ children }: { children: ReactNode }) {
  const [recorder] = useState(browserProgressRecorder);
  const { pathname } = useLocation();
  useEffect(() => () => recorder?.flush(), [recorder, pathname]);
  useWindowEvent("pagehide", () => recorder?.flush(), recorder !== undefined);
  return <ProgressContext value={recorder ?? silentProgressPort}>{children}</ProgressContext>;
}
