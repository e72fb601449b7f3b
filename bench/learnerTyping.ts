// Typing a screen as a learner would: every fourth key is a Backspace that takes back the last character,
// Return moves on from a finished text, and the other keys continue the text (characters and X key names as
// the key probe takes them, with Shift). The next key comes either from the on-screen keyboard, read before
// each key, or from the exercise's text, read once per exercise so that the page does no work for the
// benchmark between keys.
import type { Session } from "../e2e-window/webDriver.ts";
import { dropLastGrapheme } from "../ui/keyboard/graphemes.ts";
import { keyOutputs, reverseKeyMap } from "../ui/keyboard/mapping.ts";
import { continuesTarget } from "../ui/keyboard/typingStep.ts";
import { waitFor } from "./windowPrograms.ts";

interface NextKey {
  key: string;
  shift: boolean;
  /** Nothing of the text is typed yet, so a Backspace would change nothing. */
  atStart?: boolean;
}

/** Where the next key comes from; null when the text is finished. */
export interface KeySource {
  next(): Promise<NextKey | null>;
  /** The key `next` gave was pressed. */
  pressed(): void;
  backspaced(): void;
  /** Return was pressed on a finished text. */
  movedOn(): void;
}

const litKey = `(() => {
  const lit = [...document.querySelectorAll(".osk-key-lit")].map((key) => key.getAttribute("data-key") ?? "");
  const character = lit.find((key) => key.length === 1) ?? (lit.includes("Space") ? "space" : null);
  return { character, shift: lit.some((key) => key.startsWith("Shift")) };
})()`;

/** Waits until the screen lights a key to type. */
export async function waitForLitKey(session: Session, screenName: string): Promise<void> {
  await waitFor(session, `const found = ${litKey}; return found.character === null ? null : found;`, `a lit key on the ${screenName} screen`);
}

/** Whether nothing of the normal game's text is typed yet: it moves on to the next text by itself. */
export const normalTextUntyped = `document.querySelector("#input-box")?.value === ""`;

/** Starts a round of the normal game, answering whether it did: its button shows while no round runs. */
export const startNormalRound = `const button = document.querySelector(".normal-game-action");
  if (!button || document.querySelector("[data-testid=normal-target]")) return false;
  button.click();
  return true;`;

/**
 * The key the on-screen keyboard lights, read before every key. Where nothing is lit, `restart` (a script
 * answering whether it started a new round, say after a timed round ended) is run before Return is pressed.
 * `untyped`, an expression, tells whether nothing of the text is typed yet, for a screen that moves on to
 * the next text by itself.
 */
export function litKeys(session: Session, restart = "return false;", untyped = "false"): KeySource {
  const read = () =>
    session.execute<{ character: string | null; shift: boolean; atStart: boolean }>(`return { ...${litKey}, atStart: ${untyped} };`);
  return {
    async next() {
      let lit = await read();
      if (lit.character === null && (await session.execute<boolean>(restart))) {
        await waitForLitKey(session, "restarted");
        lit = await read();
      }
      return lit.character === null ? null : { key: lit.character, shift: lit.shift, atStart: lit.atStart };
    },
    pressed() {},
    backspaced() {},
    movedOn() {},
  };
}

/** The key whose output continues `text` after `typed` (the longest such output), and that output. */
export function keyContinuing(text: string, typed: string): NextKey & { output: string } {
  if (text[typed.length] === " ") return { key: "space", shift: false, output: " " };
  const [output] = keyOutputs.filter((candidate) => continuesTarget(text, typed, candidate)).sort((a, b) => b.length - a.length);
  const position = output === undefined ? undefined : reverseKeyMap.get(output);
  if (position === undefined) throw new Error(`no key continues the exercise at ${typed.length}: ${text}`);
  return { key: position.key, shift: position.shift, output: output! };
}

interface Exercise {
  text: string;
  typed: string;
}

// The lesson's exercise: one box per code point with its state's class, the typed ones marked correct; the
// ellipses of a long text's ends have no class.
const lessonExercise = `(() => {
  const boxes = [...document.querySelectorAll("[data-testid=exercise-text] > span[class]")];
  const text = boxes.map((box) => box.textContent).join("");
  const typed = boxes.filter((box) => box.classList.contains("dict-char-correct")).map((box) => box.textContent).join("");
  return text === "" ? null : { text, typed };
})()`;

/** The keys of the lesson's exercise text, read once when typing starts and once after each Return. */
export function lessonTextKeys(session: Session): KeySource {
  let exercise: Exercise | null = null;
  let fresh = false;
  let pending = "";
  return {
    async next() {
      // After Return the finished text stays until the page has moved on: wait for one that is not finished.
      // Reading the page's own typed part, not assuming nothing, brings the benchmark back in step should a
      // key it sent have been lost.
      exercise ??= await waitFor<Exercise>(
        session,
        `const found = ${lessonExercise};
         if (found && ${fresh} && found.typed === found.text) {
           // Return keeps the level's last exercise (the profile, and with it the place, outlives a run):
           // go back to the first, as a learner would with the exercise list.
           const list = document.querySelector("#learn-exercise-select");
           if (list && list.selectedIndex === list.options.length - 1) {
             list.value = list.options[0].value;
             list.dispatchEvent(new Event("change", { bubbles: true }));
           }
           return null;
         }
         return found;`,
        "the lesson's exercise text",
      );
      if (exercise.typed === exercise.text) return null;
      const next = keyContinuing(exercise.text, exercise.typed);
      pending = next.output;
      return next;
    },
    pressed() {
      exercise = { ...exercise!, typed: exercise!.typed + pending };
    },
    backspaced() {
      if (exercise) exercise = { ...exercise, typed: dropLastGrapheme(exercise.typed) };
    },
    movedOn() {
      exercise = null;
      fresh = true;
    },
  };
}

/** Presses `count` keys from `source` through `press` (an X key name or character, and Shift) and returns its answers. */
export async function typeAsLearner<T>(
  source: KeySource,
  count: number,
  press: (key: string, shift: boolean) => Promise<T>,
): Promise<T[]> {
  const answers: T[] = [];
  let sinceBackspace = 0;
  while (answers.length < count) {
    const next = await source.next();
    // A Backspace on a text's empty start would change nothing, and a key with no repaint counts as the
    // slowest of all: a new text counts afresh, whether Return or the screen itself moved on to it.
    if (next?.atStart) sinceBackspace = 0;
    if (next === null) {
      answers.push(await press("Return", false));
      source.movedOn();
      sinceBackspace = 0;
    } else if (sinceBackspace === 3) {
      answers.push(await press("BackSpace", false));
      source.backspaced();
      sinceBackspace = 0;
    } else {
      answers.push(await press(next.key, next.shift));
      source.pressed();
      sinceBackspace += 1;
    }
  }
  return answers;
}
