import type { TypingState } from "./typingStep.ts";

/** The shared word card's classes for a typing state: done once finished, else error after a wrong key. */
export function wordCardClass(state: TypingState): string {
  if (state.completed) return "dict-word-card dict-word-card-done";
  return state.lastKeyCorrect ? "dict-word-card" : "dict-word-card dict-word-card-error";
}
