import { wholePercent } from "../shell/percent.ts";
import { dropLastGrapheme } from "./graphemes.ts";
import { keyOutputsAt, mapKey } from "./mapping.ts";

/** Typing progress on one target text; `typed` is always a beginning of the target. */
export interface TypingState {
  readonly typed: string;
  readonly lastKeyCorrect: boolean;
  readonly completed: boolean;
}

export const freshTypingState: TypingState = { typed: "", lastKeyCorrect: true, completed: false };

/**
 * What a key-down means for an exercise:
 * - "ignore": not ours; the browser's default action stays (modifiers, Tab, keys after completion);
 * - "shift": Shift went down;
 * - "next": Enter or Escape on a completed text; the default action is suppressed;
 * - "type": a typing key; the default action is suppressed and `state` replaces the old one.
 */
export type TypingStep =
  | { readonly kind: "ignore" }
  | { readonly kind: "shift" }
  | { readonly kind: "next" }
  | { readonly kind: "type"; readonly state: TypingState };

const ignoredKeys: ReadonlySet<string> = new Set(["Control", "Alt", "Meta", "Tab"]);

/** Inserts a character that no key of the layout types, so a learner without a Karen layout can go on. */
export const insertKey = "ArrowRight";
/** How the insert key is drawn where the learner is told of it. */
export const insertKeyLegend = "\u2192";

/**
 * True when a key's output continues `target` at the end of `typed`: a single code unit must equal the one
 * there, a longer output must stand there whole.
 */
export function continuesTarget(target: string, typed: string, output: string): boolean {
  const position = typed.length;
  if (output.length === 1) return target[position] === output;
  return output.length > 1 && target.startsWith(output, position);
}

/**
 * The character (one code point) the target continues with after `typed` when no key's output continues it
 * there; undefined when a key does or the text is finished.
 */
export function untypableNext(target: string, typed: string): string | undefined {
  if (typed.length >= target.length) return undefined;
  if (keyOutputsAt(target, typed.length).length > 0) return undefined;
  return String.fromCodePoint(target.codePointAt(typed.length)!);
}

/** One key-down on a text that only accepts what continues it; composition is the caller's flag. */
export function typingStep(target: string, state: TypingState, keyValue: string, composing: boolean): TypingStep {
  if (composing) return { kind: "ignore" };
  if (keyValue === "Shift") return { kind: "shift" };
  if (ignoredKeys.has(keyValue)) return { kind: "ignore" };
  if (state.completed) return keyValue === "Enter" || keyValue === "Escape" ? { kind: "next" } : { kind: "ignore" };
  if (keyValue === "Backspace") {
    return { kind: "type", state: { typed: dropLastGrapheme(state.typed), lastKeyCorrect: true, completed: false } };
  }
  const output = keyValue === insertKey ? (untypableNext(target, state.typed) ?? keyValue) : mapKey(keyValue);
  if (!continuesTarget(target, state.typed, output)) return { kind: "type", state: { ...state, lastKeyCorrect: false } };
  const typed = state.typed + output;
  return { kind: "type", state: { typed, lastKeyCorrect: true, completed: typed === target } };
}

/** Share of the target typed correctly from its start, in whole percent with halves rounded up. */
export function progressPercent(target: string, typed: string): number {
  if (target.length === 0) return 0;
  let matched = 0;
  while (matched < typed.length && matched < target.length && typed[matched] === target[matched]) matched += 1;
  return wholePercent(matched, target.length);
}
