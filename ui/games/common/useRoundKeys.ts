import { keepTypingKeyFromControls } from "../../shell/typingKeyGuard.ts";
import { useWindowEvent } from "../../shell/useWindowEvent.ts";

/**
 * The window's key-downs for a round under way. The listener goes with the render after the round ends,
 * so a key can still arrive after the last tick, the last life or Escape has ended it: `isPlaying` reads
 * the newest round, and a key after its end is neither handled nor judged. A typing key never presses the
 * control that has the focus while the round runs.
 */
export function useRoundKeys(playing: boolean, isPlaying: () => boolean, onKey: (event: KeyboardEvent) => void): void {
  useWindowEvent(
    "keydown",
    (event) => {
      if (!isPlaying()) return;
      keepTypingKeyFromControls(event);
      onKey(event);
    },
    playing,
  );
}
