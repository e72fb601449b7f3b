// Typing a screen as a learner would: the next key is the one the on-screen keyboard lights (with Shift when
// a Shift key is lit; characters and X key names as the key probe takes them), every fourth key is a Backspace that takes back the last character, and Return moves
// on from a finished text.
import type { Session } from "../e2e-window/webDriver.ts";
import { waitFor } from "./windowPrograms.ts";

const litKey = `(() => {
  const lit = [...document.querySelectorAll(".osk-key-lit")].map((key) => key.getAttribute("data-key") ?? "");
  const character = lit.find((key) => key.length === 1) ?? (lit.includes("Space") ? "space" : null);
  return { character, shift: lit.some((key) => key.startsWith("Shift")) };
})()`;

interface LitKey {
  character: string | null;
  shift: boolean;
}

/** Waits until the screen lights a key to type. */
export async function waitForLitKey(session: Session, screenName: string): Promise<void> {
  await waitFor(session, `const found = ${litKey}; return found.character === null ? null : found;`, `a lit key on the ${screenName} screen`);
}

/** Presses `count` keys through `press` (an X key name or character, and Shift) and returns its answers. */
export async function typeAsLearner<T>(
  session: Session,
  count: number,
  press: (key: string, shift: boolean) => Promise<T>,
): Promise<T[]> {
  const answers: T[] = [];
  let sinceBackspace = 0;
  while (answers.length < count) {
    const lit = await session.execute<LitKey>(`return ${litKey};`);
    if (lit.character === null) {
      answers.push(await press("Return", false));
    } else if (sinceBackspace === 3) {
      answers.push(await press("BackSpace", false));
      sinceBackspace = 0;
    } else {
      answers.push(await press(lit.character, lit.shift));
      sinceBackspace += 1;
    }
  }
  return answers;
}
