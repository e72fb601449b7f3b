import { describe, expect, it } from "vitest";
import { insertKey } from "./typingStep.ts";
import { creditedKey, judgedKey } from "./judgedKey.ts";

// "ဖျိၩ့" is typed whole on the grave accent key, or key by key on z, s, d, Shift+Q and h: the keyboard
// lights the key of each single character in turn (z first, then s, d, Q with Shift, h).
const phaJaI = "\u1016\u103B\u102D\u1069\u1037";

describe("which key a judged press counts for", () => {
  it.each([
    // A right press counts for the key pressed, however much of the text it types.
    { name: "a lit key pressed", target: phaJaI, typed: "", pressed: "z", correct: true, key: "z" },
    { name: "the grave accent typing the whole text", target: phaJaI, typed: "", pressed: "`", correct: true, key: "`" },
    { name: "Shift+Q where Shift+Y would type the rest", target: phaJaI, typed: phaJaI.slice(0, 3), pressed: "Q", correct: true, key: "Q" },
    { name: "the space bar", target: "\u1000 \u1001", typed: "\u1000", pressed: " ", correct: true, key: " " },
    // A wrong press counts against the key the keyboard lit.
    { name: "a wrong key where z is lit", target: phaJaI, typed: "", pressed: "q", correct: false, key: "z" },
    { name: "a wrong key where Shift+Q is lit", target: phaJaI, typed: phaJaI.slice(0, 3), pressed: "u", correct: false, key: "Q" },
    { name: "a wrong key where the space bar is lit", target: "\u1000 \u1001", typed: "\u1000", pressed: "u", correct: false, key: " " },
    { name: "RA with medial HA lights Shift+A", target: "\u101B\u103E", typed: "", pressed: "u", correct: false, key: "A" },
    { name: "a text on both layers of one key lights its Shift layer", target: "\u2019", typed: "", pressed: "u", correct: false, key: "}" },
    // Nothing lit, or no key of the layout pressed: no key is named.
    { name: "a wrong key where nothing is lit", target: "\u1065\u103A", typed: "", pressed: "u", correct: false, key: undefined },
    { name: "the insert key for a character no key types", target: "\u103A", typed: "", pressed: insertKey, correct: true, key: undefined },
    { name: "a Karen key value from a system layout", target: "\u1063", typed: "", pressed: "\u1063", correct: true, key: undefined },
  ])("$name", ({ target, typed, pressed, correct, key }) => {
    expect(judgedKey(target, typed, pressed, correct)).toEqual({ pressed, expected: key, correct });
  });

  it("a miss on a screen that lit nothing is charged to no key", () => {
    expect(creditedKey("u", false, undefined)).toEqual({ pressed: "u", expected: undefined, correct: false });
  });
});
