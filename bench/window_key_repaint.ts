// Key press to changed pixels in the real program under Xvfb, beside the bare web view showing each key on
// its typing page: real X key events through XTest, and the window's damage reports (XDamage), each read
// back for the pixels it changed, for the time from sending each key to the first change in the part of the
// window where the key shows its character, and to the last repaint it causes.
//
// Three paces: each key once the window has settled (250 ms without a repaint; watching ends 3 s after the
// key), and keys 150 ms and 1 s apart on average, where the watch ends as the next key is due. The normal
// game's clock changes its time, time bar and speed figure every second whatever the keys do; the pixels of
// those parts alone are left out of the watch, so that a key's own repaints count whole and the clock's do
// not.
//
// Each screen is typed as a learner would (learnerTyping.ts), Backspace included, the normal game through
// as many 60-second rounds as the keys take. Median and 95th percentile per screen; a new typing screen is
// one more entry in `screens`. With a baseline build named, the two programs type each screen one after
// the other.
import type { Session } from "../e2e-window/webDriver.ts";
import { withProbedProgram, type KeyRepaint, type WindowArea } from "./keyRepaintProbe.ts";
import { normalGameTexts } from "../ui/dictionary/builtinTexts.ts";
import {
  lessonTextKeys,
  litKeys,
  normalTextUntyped,
  startNormalRound,
  typeAsLearner,
  waitForLitKey,
  type KeySource,
} from "./learnerTyping.ts";
import { percentile } from "./percentile.ts";
import {
  bare,
  loadNote,
  products,
  runCount,
  startWindowBench,
  waitFor,
  waitForClient,
  type WindowBench,
  type WindowProgram,
} from "./windowPrograms.ts";

interface TypingScreen {
  name: string;
  route: string;
  /** Where a key shows its character. */
  keyArea: string;
  /**
   * Where the keys come from. The lit key is read after each key, and the keyboard is lit a frame after the
   * typed character shows: where a screen's text can be read, its keys are taken from it, so that a fast
   * pace never sends a key the page has not yet lit.
   */
  keys: (session: Session) => KeySource;
  /** A script that starts a round where the screen needs one, answering whether it did. */
  start?: string;
  /**
   * A script answering the text the screen gives to type, and the built-in texts it gives until the
   * dictionary arrives, for a screen that starts on them: typing waits for the dictionary's texts, which
   * take the place of what was typed.
   */
  dictionaryTexts?: { shown: string; builtin: readonly string[] };
  /** A script answering the parts of the window that the screen's clock changes on its own, not the key. */
  clock?: string;
}

// The round's time and its bar in the top bar, and the speed figure, which follows the clock: the card's
// head right of its title, where the figures grow leftwards as the speed gains digits.
const normalGameClock = `const box = (element) => element.getBoundingClientRect();
  const area = ({ left, top, right, bottom }) => ({ x: left, y: top, width: right - left, height: bottom - top });
  const time = [...document.querySelectorAll(".normal-game-chip")].find((chip) => chip.textContent.startsWith("Time"));
  const head = box(document.querySelector(".timed-exercise-card-head"));
  const title = box(document.querySelector(".timed-exercise-card-title"));
  return [box(time), box(document.querySelector(".game-time-track")), { left: title.right, top: head.top, right: head.right, bottom: head.bottom }].map(area);`;

const screens: readonly TypingScreen[] = [
  { name: "lesson", route: "/learn/", keyArea: "[data-testid=exercise-card]", keys: lessonTextKeys },
  { name: "practice", route: "/dictionary/learn/", keyArea: "[data-testid=practice-card]", keys: (session) => litKeys(session) },
  {
    name: "normal game",
    route: "/game/normal/",
    keyArea: ".timed-exercise-card",
    keys: (session) => litKeys(session, startNormalRound, normalTextUntyped),
    start: startNormalRound,
    dictionaryTexts: { shown: `return document.querySelector("[data-testid=normal-target]")?.textContent ?? null;`, builtin: normalGameTexts },
    clock: normalGameClock,
  },
];

interface Pace {
  name: string;
  /** Milliseconds from one key to the next on average; 0 for each key once the window has settled. */
  gapMs: number;
  keys: number;
}

/**
 * The time to the next key at `pace`: a fifth either way of its gap at random, as a learner's keys are never
 * in step with a screen's own clocks. Keys exactly in step would meet each clock at the same few moments of
 * its period, and a run would show whatever those few moments cost.
 */
const nextGapMs = (pace: Pace) => pace.gapMs * (0.8 + 0.4 * Math.random());

const paces: readonly Pace[] = [
  { name: "keys once settled", gapMs: 0, keys: runCount(200) },
  { name: "keys 150 ms apart", gapMs: 150, keys: runCount(200) },
  { name: "keys 1 s apart", gapMs: 1000, keys: runCount(60) },
];

const bareTyping = `${bare.home}typing/`;

// The page fills the window, and the window is drawn at one device pixel per CSS pixel.
const areaOf = (session: Session, selector: string) =>
  session.execute<WindowArea>(
    `const { x, y, width, height } = document.querySelector(arguments[0]).getBoundingClientRect(); return { x, y, width, height };`,
    selector,
  );

/** Letters with a Backspace every fourth key, as typeAsLearner adds them: the bare page shows each. */
const bareKeys: KeySource = {
  next: async () => ({ key: "a", shift: false }),
  pressed() {},
  backspaced() {},
  movedOn() {},
};

interface Figures {
  p95: number;
  line: string;
}

/** Keys without a repaint within the watch are counted as slower than any that had one. */
function figures(repaints: readonly KeyRepaint[]): Figures {
  const first = repaints.map((repaint) => repaint.firstMs ?? Infinity).sort((a, b) => a - b);
  const last = repaints.flatMap((repaint) => (repaint.lastMs === null ? [] : [repaint.lastMs])).sort((a, b) => a - b);
  const ms = (value: number) => (Number.isFinite(value) ? `${value.toFixed(1)} ms` : "none");
  const unpainted = first.filter((value) => !Number.isFinite(value)).length;
  const p95 = percentile(first, 95);
  return {
    p95,
    line:
      `key to first changed pixels median ${ms(percentile(first, 50))}, p95 ${ms(p95)}; ` +
      `to last repaint median ${last.length > 0 ? ms(percentile(last, 50)) : "none"}; ` +
      `${last.filter((value) => value > 200).length} keys repainting beyond 200 ms, ${unpainted} without a repaint`,
  };
}

async function typeBare(bench: WindowBench, pace: Pace): Promise<Figures> {
  const ready = async (session: Session) => {
    await session.navigate(bareTyping);
    await waitFor(session, `return document.getElementById("typed") && document.readyState === "complete" || null;`, "the bare typing page");
  };
  // The page has nothing else that changes: whatever a key changes, where its text has wrapped to, is its own.
  return withProbedProgram(bench, bare, ready, async (_session, probe) => {
    await probe.quiet();
    return figures(await typeAsLearner(bareKeys, pace.keys, (key, shift) => probe.press(key, shift, nextGapMs(pace))));
  });
}

async function typeScreen(screen: TypingScreen, program: WindowProgram, bench: WindowBench, pace: Pace): Promise<Figures> {
  const ready = async (session: Session) => {
    await session.navigate(`lumbrasa://app${screen.route}`);
    await waitForClient(session);
    if (screen.start) await waitFor(session, `return (() => { ${screen.start} })() || null;`, `a round on the ${screen.name} screen`);
    if (screen.dictionaryTexts) {
      const { shown, builtin } = screen.dictionaryTexts;
      await waitFor(
        session,
        `const text = (() => { ${shown} })(); return text !== null && !${JSON.stringify(builtin)}.includes(text) || null;`,
        `the dictionary's texts on the ${screen.name} screen`,
      );
    }
    await waitForLitKey(session, screen.name);
  };
  return withProbedProgram(bench, program, ready, async (session, probe) => {
    for (const area of screen.clock ? await session.execute<WindowArea[]>(screen.clock) : []) await probe.ignore(area);
    await probe.keyArea(await areaOf(session, screen.keyArea));
    await probe.quiet();
    return figures(await typeAsLearner(screen.keys(session), pace.keys, (key, shift) => probe.press(key, shift, nextGapMs(pace))));
  });
}

const bench = await startWindowBench();
try {
  for (const pace of paces) {
    const yardstick = await typeBare(bench, pace);
    console.log(`bare web view, typing page, ${pace.name}, ${pace.keys} keys: ${yardstick.line} (${loadNote()})`);
    for (const screen of screens) {
      for (const program of products) {
        const own = await typeScreen(screen, program, bench, pace);
        console.log(
          `${program.name}, ${screen.name} screen, ${pace.name}, ${pace.keys} keys: ${own.line}; ` +
            `p95 against the bare web view's ${yardstick.p95.toFixed(1)} ms: ${(own.p95 / yardstick.p95).toFixed(2)}x (goal p95 under 16.7 ms; ${loadNote()})`,
        );
      }
    }
  }
} finally {
  await bench.stop();
}
