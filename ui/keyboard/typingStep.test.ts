import { describe, expect, test } from "vitest";
import { freshTypingState, insertKey, progressPercent, typingStep, untypableNext, type TypingState } from "./typingStep.ts";

const ka = "\u1000";
const kaWithI = "\u1000\u102D"; // one cluster: consonant and vowel sign
const target = `${kaWithI} \u1016\u103B\u102D\u1069\u1037`; // ends with the grave-accent key's whole output

function typeKeys(text: string, keys: readonly string[], state: TypingState = freshTypingState): TypingState {
  return keys.reduce((current, key) => {
    const step = typingStep(text, current, key, false);
    return step.kind === "type" ? step.state : current;
  }, state);
}

describe("typingStep", () => {
  test.each([
    { name: "a key whose output continues the text", keys: ["u"], typed: ka, correct: true },
    { name: "a wrong key keeps typed and flags the error", keys: ["u", "q"], typed: ka, correct: false },
    { name: "Backspace removes a whole cluster and clears the error", keys: ["u", "d", "q", "Backspace"], typed: "", correct: true },
    { name: "Backspace on nothing only clears the error", keys: ["q", "Backspace"], typed: "", correct: true },
    { name: "the space bar types a space", keys: ["u", "d", " "], typed: `${kaWithI} `, correct: true },
    { name: "a multi-code-point output advances by all of it", keys: ["u", "d", " ", "`"], typed: target, correct: true },
    { name: "Enter before completion is a wrong key", keys: ["Enter"], typed: "", correct: false },
    { name: "Caps Lock is a wrong key", keys: ["CapsLock"], typed: "", correct: false },
  ])("$name", ({ keys, typed, correct }) => {
    const state = typeKeys(target, keys);

    expect(state.typed).toBe(typed);
    expect(state.lastKeyCorrect).toBe(correct);
  });

  test("the key value spelling out a multi-code-point output is accepted key by key too", () => {
    const state = typeKeys(target, ["u", "d", " ", "z", "s", "d", "Q", "h"]);

    expect(state).toEqual({ typed: target, lastKeyCorrect: true, completed: true });
  });

  test.each([
    { key: "Shift", kind: "shift" },
    { key: "Control", kind: "ignore" },
    { key: "Alt", kind: "ignore" },
    { key: "Meta", kind: "ignore" },
    { key: "Tab", kind: "ignore" },
  ])("$key is set aside without judging the text", ({ key, kind }) => {
    expect(typingStep(target, freshTypingState, key, false)).toEqual({ kind });
  });

  test("while an input method composes every key is ignored, Shift included", () => {
    expect(typingStep(target, freshTypingState, "Shift", true)).toEqual({ kind: "ignore" });
    expect(typingStep(target, freshTypingState, "u", true)).toEqual({ kind: "ignore" });
  });

  test("after completion Enter and Escape move on and every other key is ignored", () => {
    const done = typeKeys(ka, ["u"]);

    expect(done.completed).toBe(true);
    expect(typingStep(ka, done, "Enter", false)).toEqual({ kind: "next" });
    expect(typingStep(ka, done, "Escape", false)).toEqual({ kind: "next" });
    expect(typingStep(ka, done, "Backspace", false)).toEqual({ kind: "ignore" });
    expect(typingStep(ka, done, "u", false)).toEqual({ kind: "ignore" });
  });
});

describe("characters that no key types", () => {
  const gha = "\u1003"; // no key of the layout types it
  const asat = "\u103A";
  const text = `${ka}${gha}${ka}${asat}[.]`;

  test.each([
    { typed: "", next: undefined },
    { typed: ka, next: gha },
    { typed: `${ka}${gha}`, next: undefined },
    { typed: `${ka}${gha}${ka}`, next: asat },
    { typed: `${ka}${gha}${ka}${asat}`, next: "[" },
    { typed: `${ka}${gha}${ka}${asat}[`, next: undefined }, // the full stop key types "."
    { typed: text, next: undefined },
  ])("after $typed.length code units the untypable next character is $next", ({ typed, next }) => {
    expect(untypableNext(text, typed)).toBe(next);
  });

  test("a character that only a key's longer output starts is untypable on its own", () => {
    const ba = "\u1017"; // typed only as the start of Shift+C's "\u1017\u102F"
    expect(untypableNext(`${ba}\u102D`, "")).toBe(ba);
    expect(untypableNext(`${ba}\u102F`, "")).toBeUndefined();
  });

  test("the insert key types each untypable character, a system layout's own key value does too", () => {
    expect(typeKeys(text, ["u", insertKey, "u", insertKey, insertKey, ".", insertKey])).toEqual({
      typed: text,
      lastKeyCorrect: true,
      completed: true,
    });
    expect(typeKeys(text, ["u", gha]).typed).toBe(`${ka}${gha}`);
  });

  test("the insert key is a wrong key where a key types the next character", () => {
    expect(typeKeys(text, [insertKey])).toEqual({ typed: "", lastKeyCorrect: false, completed: false });
  });
});

describe("progressPercent", () => {
  test.each([
    { text: "abc", typed: "", percent: 0 },
    { text: "abc", typed: "a", percent: 33 },
    { text: "abc", typed: "ab", percent: 67 },
    { text: "abcdefgh", typed: "a", percent: 13 }, // 12.5 rounds up
    { text: "x".repeat(40), typed: "x".repeat(23), percent: 58 }, // 57.5, which floats put just below the half
    { text: "x".repeat(200), typed: "x".repeat(29), percent: 15 }, // 14.5, likewise
    { text: "abc", typed: "abc", percent: 100 },
    { text: "abc", typed: "axc", percent: 33 }, // counting stops at the first difference
    { text: "", typed: "", percent: 0 },
  ])("$typed of $text is $percent %", ({ text, typed, percent }) => {
    expect(progressPercent(text, typed)).toBe(percent);
  });

  test("every share of texts up to 400 long is the nearest whole percent, halves up", () => {
    const wrong: string[] = [];
    for (let length = 1; length <= 400; length += 1) {
      const text = "x".repeat(length);
      for (let matched = 0; matched <= length; matched += 1) {
        const percent = progressPercent(text, text.slice(0, matched));
        // percent - 1/2 <= 100 matched / length < percent + 1/2, times 2 length: -length < twiceError <= length.
        const twiceError = 2 * percent * length - 200 * matched;
        if (twiceError <= -length || twiceError > length) wrong.push(`${matched} of ${length} gave ${percent}`);
      }
    }
    expect(wrong).toEqual([]);
  });
});
