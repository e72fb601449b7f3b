import { applyCompositeInput, nextExpectedText, nextExpectedUnit } from "../../keyboard/composite.ts";
import { dropLastGrapheme, mapTextByGraphemes } from "../../keyboard/graphemes.ts";
import { creditedKey } from "../../keyboard/judgedKey.ts";
import { litKeyValue } from "../../keyboard/lighting.ts";
import { keyMap, mapKey } from "../../keyboard/mapping.ts";
import type { JudgedKey } from "../../shell/progressPort.ts";
import { compositeAt, compositeSequences } from "./compositeSequences.ts";

/** A composite being typed part by part. */
export interface PendingComposite {
  readonly expect: string;
  readonly seq: readonly string[];
  /** How many parts of `seq` are typed. */
  readonly index: number;
}

/** The typing on one text of the copying game; `typed` is also the text field's content. */
export interface TimedTyping {
  readonly typed: string;
  readonly lastKeyCorrect: boolean;
  readonly pending?: PendingComposite;
}

export const freshTimedTyping: TimedTyping = { typed: "", lastKeyCorrect: true };

/**
 * What a key-down does:
 * - "pass": nothing; the default action stays, so the key reaches the text field when it has focus;
 * - "shift": Shift went down (default action stays);
 * - "type": the default action is suppressed and `typing` replaces the old state; `error` counts a wrong key.
 */
export type TimedKeyStep =
  | { readonly kind: "pass" }
  | { readonly kind: "shift" }
  | { readonly kind: "type"; readonly typing: TimedTyping; readonly error: boolean };

const pass: TimedKeyStep = { kind: "pass" };

function accepted(typed: string, pending?: PendingComposite): TimedKeyStep {
  return { kind: "type", typing: pending ? { typed, lastKeyCorrect: true, pending } : { typed, lastKeyCorrect: true }, error: false };
}

function wrong(typing: TimedTyping): TimedKeyStep {
  return { kind: "type", typing: { ...typing, lastKeyCorrect: false }, error: true };
}

/** Moves a pending composite to `index` parts of `seq`; all parts typed puts the composite down. */
function advance(typed: string, expect: string, seq: readonly string[], index: number): TimedKeyStep {
  return index >= seq.length ? accepted(typed + expect) : accepted(typed, { expect, seq, index });
}

function backspace({ typed, pending }: TimedTyping): TimedKeyStep {
  if (!pending) return accepted(dropLastGrapheme(typed));
  return accepted(typed, pending.index > 0 ? { ...pending, index: pending.index - 1 } : undefined);
}

function continuePending(typing: TimedTyping, pending: PendingComposite, output: string): TimedKeyStep {
  const { expect, seq, index } = pending;
  if (output === expect) return accepted(typing.typed + expect);
  if (output === seq[index]) return advance(typing.typed, expect, seq, index + 1);
  const typedParts = seq.slice(0, index);
  const other = compositeSequences
    .get(expect)
    ?.find((parts) => parts[index] === output && typedParts.every((part, at) => parts[at] === part));
  return other ? advance(typing.typed, expect, other, index + 1) : wrong(typing);
}

function startOnUnit(typing: TimedTyping, target: string, unit: string, output: string): TimedKeyStep {
  const partLists = compositeSequences.get(unit);
  if (partLists) {
    const seq = partLists.find((parts) => parts[0] === output);
    if (seq) return advance(typing.typed, unit, seq, 1);
    return output === unit ? accepted(typing.typed + output) : wrong(typing);
  }
  // The typed text is the target's own: a unit that stands for other code units ("ၡ" for "ရှ") puts
  // those down, or the text could never equal the target.
  const unitText = nextExpectedText(target, typing.typed) ?? "";
  if (applyCompositeInput(unit, output, typing.typed, target).handled) return accepted(typing.typed + unitText);
  if (output.length !== 1) {
    // A key that types several characters at once (Shift+C "ဗု") is the only way to some of them.
    if (output.length > 1 && target.startsWith(output, typing.typed.length)) return accepted(typing.typed + output);
    // Other multi-character outputs and key names are left to the text field.
    return pass;
  }
  return output === unit ? accepted(typing.typed + unitText) : wrong(typing);
}

/** A window key-down as the copying game judges it. */
export interface TimedKeyDown {
  readonly key: string;
  /** An input method is composing; the caller follows the composition events. */
  readonly composing: boolean;
  /** Ctrl, Alt or Meta is held: a shortcut such as Ctrl+V, not typing. */
  readonly chord: boolean;
}

/** One window key-down on the copying game's text. */
export function timedKeyStep(
  target: string,
  typing: TimedTyping,
  { key: keyValue, composing, chord }: TimedKeyDown,
): TimedKeyStep {
  if (composing) return pass;
  if (keyValue === "Shift") return { kind: "shift" };
  if (keyValue === "Backspace") return backspace(typing);
  if (chord) return pass;
  const output = mapKey(keyValue);
  if (typing.pending) return continuePending(typing, typing.pending, output);
  const unit = nextExpectedUnit(target, typing.typed) ?? "";
  return startOnUnit(typing, target, unit, output);
}

/**
 * A key step as the learner's progress keeps it: the keys judged on the text, Backspace aside; a wrong key
 * counts against the key the on-screen keyboard lights.
 */
export function timedJudgedKey(target: string, typing: TimedTyping, keyValue: string, step: TimedKeyStep): JudgedKey | undefined {
  if (step.kind !== "type" || keyValue === "Backspace") return undefined;
  return creditedKey(keyValue, !step.error, litKeyValue(nextStep(target, typing)));
}

/**
 * The typing after the text field edited itself (a key left to it, an input method, paste, cut): only the
 * newly entered text is mapped through the layout, so what was typed before keeps its characters.
 */
export function fieldEdited(typing: TimedTyping, content: string): TimedTyping {
  const before = typing.typed;
  let start = 0;
  while (start < before.length && start < content.length && before[start] === content[start]) start += 1;
  let end = 0;
  while (
    end < before.length - start &&
    end < content.length - start &&
    before[before.length - 1 - end] === content[content.length - 1 - end]
  ) {
    end += 1;
  }
  const entered = content.slice(start, content.length - end);
  const typed = content.slice(0, start) + mapTextByGraphemes(entered, keyMap) + content.slice(content.length - end);
  return { typed, lastKeyCorrect: typing.lastKeyCorrect };
}

/** What the exercise shows and lights for the next step. */
export interface NextStep {
  /** The piece drawn highlighted after the typed text. */
  readonly highlighted: string;
  /** Where the grey rest of the target starts. */
  readonly restStart: number;
  /** The on-screen keyboard's `currentKey` and `compositeExpected`. */
  readonly currentKey?: string;
  readonly compositeExpected?: string;
}

export function nextStep(target: string, typing: TimedTyping): NextStep {
  const position = typing.typed.length;
  const { pending } = typing;
  if (pending) {
    const part = pending.seq[pending.index];
    return { highlighted: part ?? pending.expect, restStart: position, currentKey: part, compositeExpected: pending.expect };
  }
  const composite = compositeAt(target, position);
  if (composite) return { highlighted: composite, restStart: position + composite.length, compositeExpected: composite };
  const unitText = nextExpectedText(target, typing.typed) ?? "";
  return { highlighted: unitText, restStart: position + Math.max(1, unitText.length), currentKey: nextExpectedUnit(target, typing.typed) };
}
