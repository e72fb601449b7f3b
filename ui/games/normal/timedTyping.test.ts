import { readFileSync } from "node:fs";
import { describe, expect, it } from "vitest";
import { normalGameTexts } from "../../dictionary/builtinTexts.ts";
import type { DictionaryEntry } from "../../dictionary/dictionaryEntry.ts";
import { selectNormalGameTexts } from "../../dictionary/normalGameTexts.ts";
import { layoutRows } from "../../keyboard/layoutRows.testdata.ts";
import {
  fieldEdited,
  freshTimedTyping,
  nextStep,
  timedJudgedKey,
  timedKeyStep,
  type PendingComposite,
  type TimedTyping,
} from "./timedTyping.ts";

const asat = "\u103A";
const oo = "\u1065"; // the "o" key
const ka = "\u1000"; // "u"
const aa = "\u1062"; // typed by no key; a system Karen layout reports it as the key value
const nya = "\u1063";
const ra = "\u101B";
const medialHa = "\u103E";

function typing(typed: string, pending?: PendingComposite): TimedTyping {
  return pending ? { typed, lastKeyCorrect: true, pending } : { typed, lastKeyCorrect: true };
}

const plain = (key: string) => ({ key, composing: false, chord: false });

/** Presses keys one after another and returns the final state and the number of wrong keys. */
function press(target: string, start: TimedTyping, keys: string[]) {
  let state = start;
  let errors = 0;
  for (const key of keys) {
    const step = timedKeyStep(target, state, plain(key));
    if (step.kind !== "type") continue;
    state = step.typing;
    if (step.error) errors += 1;
  }
  return { state, errors };
}

describe("key presses on the copying game's text", () => {
  it.each([
    { case: "a correct key", target: ka, keys: ["u"], typed: ka, pending: undefined, errors: 0 },
    { case: "a wrong key", target: ka, keys: ["q"], typed: "", pending: undefined, errors: 1 },
    {
      case: "the o key before an ASAT starts a pending composite",
      target: oo + asat,
      keys: ["o"],
      typed: "",
      pending: { expect: oo + asat, seq: [oo, asat], index: 1 },
      errors: 0,
    },
    {
      case: "no key types the ASAT, so every key after o is wrong",
      target: oo + asat,
      keys: ["o", "h", "o", "Enter"],
      typed: "",
      pending: { expect: oo + asat, seq: [oo, asat], index: 1 },
      errors: 3,
    },
    {
      case: "Backspace steps back inside the pending composite and then drops it",
      target: oo + asat,
      keys: ["o", "Backspace", "Backspace"],
      typed: "",
      pending: undefined,
      errors: 0,
    },
    {
      case: "a pair ahead is still typed one unit at a time",
      target: "\u103B\u1037",
      keys: ["s", "h"],
      typed: "\u103B\u1037",
      pending: undefined,
      errors: 0,
    },
    { case: "Backspace removes a whole cluster", target: "\u1000\u102D", keys: ["u", "d", "Backspace"], typed: "", pending: undefined, errors: 0 },
    { case: "Shift+A, the key lit for RA with medial HA, types the text's own pair", target: ra + medialHa, keys: ["A"], typed: ra + medialHa, pending: undefined, errors: 0 },
    { case: "RA completes RA with medial HA", target: ka + ra + medialHa + ka, keys: ["u", "&", "u"], typed: ka + ra + medialHa + ka, pending: undefined, errors: 0 },
    { case: "a key's several characters at once when the text goes on with them", target: ka + "\u1017\u102F", keys: ["u", "C"], typed: ka + "\u1017\u102F", pending: undefined, errors: 0 },
  ])("$case", ({ target, keys, typed, pending, errors }) => {
    const result = press(target, freshTimedTyping, keys);
    expect(result.state.typed).toBe(typed);
    expect(result.state.pending).toEqual(pending);
    expect(result.errors).toBe(errors);
  });

  it("keeps the pending composite after a Backspace to its first part, so the part can be typed again", () => {
    const step = timedKeyStep(oo + asat, typing("", { expect: oo + asat, seq: [oo, asat], index: 1 }), plain("Backspace"));
    expect(step).toEqual({ kind: "type", typing: typing("", { expect: oo + asat, seq: [oo, asat], index: 0 }), error: false });
    if (step.kind !== "type") return;
    expect(press(oo + asat, step.typing, ["o"]).state.pending?.index).toBe(1);
  });

  const twoWays = aa + aa + asat;
  it.each([
    { case: "the first part list, part by part", keys: [aa, asat], typed: twoWays, pending: undefined },
    { case: "the second part list, switched to after the shared first part", keys: [aa + asat], typed: twoWays, pending: undefined },
    { case: "the whole composite in one", keys: [twoWays], typed: twoWays, pending: undefined },
  ])("completes a composite with two part lists: $case", ({ keys, typed, pending }) => {
    const started = typing("", { expect: twoWays, seq: [aa, aa, asat], index: 1 });
    const result = press(twoWays, started, keys);
    expect(result.state.typed).toBe(typed);
    expect(result.state.pending).toEqual(pending);
    expect(result.errors).toBe(0);
  });

  it("switches to the other part list when it agrees so far and leaves the rest pending", () => {
    const composite = aa + nya + "'";
    const started = typing("", { expect: composite, seq: [aa, nya, asat], index: 1 });
    expect(press(composite, started, [nya + asat]).state).toEqual(typing(composite));
    expect(press(composite, started, [nya]).state.pending).toEqual({ expect: composite, seq: [aa, nya, asat], index: 2 });
  });

  it.each([
    { case: "Shift+Y, a two-character output", key: "Y", kind: "pass" },
    { case: "Enter", key: "Enter", kind: "pass" },
    { case: "an arrow key", key: "ArrowLeft", kind: "pass" },
    { case: "Shift itself", key: "Shift", kind: "shift" },
  ])("leaves $case to the text field without counting an error", ({ key, kind }) => {
    expect(timedKeyStep(ka, freshTimedTyping, plain(key))).toEqual({ kind });
  });

  it("ignores keys while an input method composes", () => {
    expect(timedKeyStep(ka, freshTimedTyping, { key: "q", composing: true, chord: false })).toEqual({ kind: "pass" });
  });

  const pendingOo = typing("", { expect: oo + asat, seq: [oo, asat], index: 1 });
  it.each([
    { case: "with a composite ahead", target: oo + asat, state: freshTimedTyping, key: "o" },
    { case: "with a composite pending", target: oo + asat, state: pendingOo, key: "q" },
    { case: "on a plain letter, Ctrl+V for a paste", target: ka, state: freshTimedTyping, key: "v" },
    { case: "on the very key the text wants", target: ka, state: freshTimedTyping, key: "u" },
  ])("leaves a chord with Ctrl, Alt or Meta unjudged and to the page, $case", ({ target, state, key }) => {
    expect(timedKeyStep(target, state, { key, composing: false, chord: true })).toEqual({ kind: "pass" });
  });

  it("still steps back with Backspace while a modifier is held", () => {
    expect(timedKeyStep(oo + asat, pendingOo, { key: "Backspace", composing: false, chord: true })).toEqual({
      kind: "type",
      typing: typing("", { expect: oo + asat, seq: [oo, asat], index: 0 }),
      error: false,
    });
  });
});

describe("what the exercise highlights and lights next", () => {
  it.each([
    {
      case: "a composite ahead is highlighted whole and lights no single key",
      target: ka + "\u103B\u1037",
      typing: typing(ka),
      step: { highlighted: "\u103B\u1037", restStart: 3, compositeExpected: "\u103B\u1037" },
    },
    {
      case: "the longest composite ahead wins",
      target: "\u1014\u1037\u1063\u103A",
      typing: typing(""),
      step: { highlighted: "\u1014\u1037\u1063\u103A", restStart: 4, compositeExpected: "\u1014\u1037\u1063\u103A" },
    },
    {
      case: "a pending composite shows its next part",
      target: oo + asat,
      typing: typing("", { expect: oo + asat, seq: [oo, asat], index: 1 }),
      step: { highlighted: asat, restStart: 0, currentKey: asat, compositeExpected: oo + asat },
    },
    { case: "otherwise the next unit", target: ka + ka, typing: typing(ka), step: { highlighted: ka, restStart: 2, currentKey: ka } },
    {
      case: "RA with medial HA shows as written and lights the key of its unit",
      target: ka + ra + medialHa + ka,
      typing: typing(ka),
      step: { highlighted: ra + medialHa, restStart: 3, currentKey: "\u1061" },
    },
    {
      case: "a base with its ASAT shows once",
      target: ka + nya + asat + ka,
      typing: typing(ka),
      step: { highlighted: nya + asat, restStart: 3, currentKey: nya + asat },
    },
  ])("$case", ({ target, typing: state, step }) => {
    expect(nextStep(target, state)).toEqual(step);
  });
});

describe("edits made in the text field", () => {
  it.each([
    { case: "a typed letter is mapped", before: "", content: "q", typed: "\u1006" },
    { case: "Shift+Y gives its two characters", before: ka, content: ka + "Y", typed: ka + "\u1069\u1037" },
    { case: "earlier characters are not mapped again", before: "?", content: "?/", typed: "??" },
    { case: "an insertion in the middle maps only itself", before: "??", content: "?q?", typed: "?\u1006?" },
    { case: "Karen text from an input method stays", before: ka, content: ka + aa + asat, typed: ka + aa + asat },
    { case: "Enter's line break stays", before: ka, content: ka + "\n", typed: ka + "\n" },
    { case: "a cut keeps what is left", before: ka + "?" + ka, content: ka + ka, typed: ka + ka },
  ])("$case", ({ before, content, typed }) => {
    const pending = { expect: oo + asat, seq: [oo, asat], index: 1 };
    expect(fieldEdited(typing(before, pending), content)).toEqual(typing(typed));
  });
});

describe("what the learner's progress keeps of a key on the copying game's text", () => {
  const medialWaWithDot = "\u103D\u1037"; // parts on Shift+G and h, or whole on ~
  const afterFirstPart = press(medialWaWithDot, freshTimedTyping, ["G"]).state;
  it.each([
    ["the next character's key", ka, freshTimedTyping, plain("u"), { pressed: "u", expected: "u", correct: true }],
    ["a wrong key", ka, freshTimedTyping, plain("c"), { pressed: "c", expected: "u", correct: false }],
    ["a composite's next part", medialWaWithDot, afterFirstPart, plain("h"), { pressed: "h", expected: "h", correct: true }],
    ["a wrong key inside a composite", medialWaWithDot, afterFirstPart, plain("u"), { pressed: "u", expected: "h", correct: false }],
    ["RA with medial HA is asked for as the one character on Shift+A", "\u101B\u103E", freshTimedTyping, plain("u"), { pressed: "u", expected: "A", correct: false }],
    ["Backspace corrects and is not judged", ka, typing(ka), plain("Backspace"), undefined],
    ["a chord is left to the text field", ka, freshTimedTyping, { key: "v", composing: false, chord: true }, undefined],
    ["a key while an input method composes", ka, freshTimedTyping, { key: "u", composing: true, chord: false }, undefined],
    ["Shift", ka, freshTimedTyping, plain("Shift"), undefined],
  ])("%s", (_, target, state, keyDown, judged) => {
    const step = timedKeyStep(target, state, keyDown);
    expect(timedJudgedKey(target, state, keyDown.key, step)).toEqual(judged);
  });
});

describe("every text the layout types can be finished with keys", () => {
  const keyOutputs: [key: string, output: string][] = [
    ...layoutRows.flatMap(({ key, shifted, lower, upper }): [string, string][] => [[key, lower], [shifted, upper]]),
    [" ", " "],
  ];
  const outputs = keyOutputs.map(([, output]) => output);
  const keyValues = keyOutputs.map(([key]) => key);

  /** Whether the text cuts into key outputs, so a learner could type it on this layout. */
  function layoutTypes(text: string): boolean {
    const reached = [true];
    for (let at = 0; at < text.length; at += 1) {
      if (reached[at]) for (const output of outputs) if (text.startsWith(output, at)) reached[at + output.length] = true;
    }
    return reached[text.length] === true;
  }

  /** Searches the key presses that keep the text right so far; true when one way ends with the whole text. */
  function finishedByKeys(target: string): boolean {
    const seen = new Set<string>();
    const open: TimedTyping[] = [freshTimedTyping];
    for (let state = open.pop(); state; state = open.pop()) {
      if (state.typed === target) return true;
      const id = JSON.stringify([state.typed, state.pending]);
      if (seen.has(id)) continue;
      seen.add(id);
      for (const key of keyValues) {
        const step = timedKeyStep(target, state, plain(key));
        if (step.kind === "type" && !step.error && target.startsWith(step.typing.typed)) open.push(step.typing);
      }
    }
    return false;
  }

  const dictionary = JSON.parse(readFileSync(new URL("../../../assets/englishtopwo.json", import.meta.url), "utf8")) as DictionaryEntry[];
  const texts = [
    ...normalGameTexts,
    ...selectNormalGameTexts(dictionary),
    // Any two outputs side by side, so a pair that reads as another unit ("ရ" + "ှ") is met.
    ...outputs.flatMap((first) => outputs.map((second) => first + second)),
  ].filter(layoutTypes);

  it("finishes each of them", () => {
    expect(texts.length).toBeGreaterThan(outputs.length ** 2 - outputs.length);
    expect(texts.filter((text) => !finishedByKeys(text))).toEqual([]);
  });
});
