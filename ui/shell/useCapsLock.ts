import { useState } from "react";
import { useWindowEvent } from "./useWindowEvent.ts";

/**
 * Whether Caps Lock is on, as the window's key events last reported it; false until the first key. Caps Lock
 * turns the letter keys to their Shift layer, which the learner should be told of rather than find out.
 */
export function useCapsLock(): boolean {
  const [on, setOn] = useState(false);
  // A synthetic event without the method (some test tools) says nothing about Caps Lock.
  const update = (event: KeyboardEvent) => setOn(event.getModifierState?.("CapsLock") === true);
  useWindowEvent("keydown", update);
  useWindowEvent("keyup", update);
  return on;
}
