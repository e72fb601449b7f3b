// Key press to changed pixels in the real program under Xvfb: real X key events through XTest, and the
// window's damage reports (XDamage) for the time from sending each key to the first repaint it causes and to
// the last one (the window counts as settled after 250 ms without a repaint; watching ends 3 s after the key).
// The normal game's top bar, whose clock and time bar move all round, is left out of the watch: its frames
// would otherwise pass for the key's.
//
// Each screen is typed as a learner would (learnerTyping.ts), Backspace included, the normal game through
// as many 60-second rounds as the keys take. Median and 95th percentile per screen; a new typing screen is
// one more entry in `screens`. With a baseline build named, the two
// programs type each screen one after the other.
import type { Session } from "../e2e-window/webDriver.ts";
import { withProbedProgram, type WindowArea } from "./keyRepaintProbe.ts";
import { litKeys, startNormalRound, typeAsLearner, waitForLitKey } from "./learnerTyping.ts";
import { percentile } from "./percentile.ts";
import { products, runCount, startWindowBench, waitFor, waitForClient, type WindowBench, type WindowProgram } from "./windowPrograms.ts";

interface TypingScreen {
  name: string;
  route: string;
  /** A script that starts a round where the screen needs one, answering whether it did. */
  start?: string;
  /** What repaints on its own all the time (a round's clock), whose repaints are not the key's. */
  ignored?: string;
}

const screens: readonly TypingScreen[] = [
  { name: "lesson", route: "/learn/" },
  { name: "practice", route: "/dictionary/learn/" },
  { name: "normal game", route: "/game/normal/", start: startNormalRound, ignored: ".normal-game-top-bar" },
];

const keysPerScreen = runCount(200);

// The page fills the window, and the window is drawn at one device pixel per CSS pixel.
const areaOf = (session: Session, selector: string) =>
  session.execute<WindowArea>(
    `const { x, y, width, height } = document.querySelector(arguments[0]).getBoundingClientRect(); return { x, y, width, height };`,
    selector,
  );

function figures(samples: readonly (number | null)[]): string {
  const present = samples.filter((ms): ms is number => ms !== null).sort((a, b) => a - b);
  if (present.length === 0) return "no repaint";
  return `median ${percentile(present, 50).toFixed(1)} ms, p95 ${percentile(present, 95).toFixed(1)} ms`;
}

async function typeScreen(screen: TypingScreen, program: WindowProgram, bench: WindowBench): Promise<void> {
  const ready = async (session: Session) => {
    await session.navigate(`lumbrasa://app${screen.route}`);
    await waitForClient(session);
    if (screen.start) await waitFor(session, `return (() => { ${screen.start} })() || null;`, `a round on the ${screen.name} screen`);
    await waitForLitKey(session, screen.name);
  };
  await withProbedProgram(bench, program, ready, async (session, probe) => {
    if (screen.ignored) await probe.ignore(await areaOf(session, screen.ignored));
    await probe.quiet();
    const repaints = await typeAsLearner(litKeys(session, screen.start), keysPerScreen, (key, shift) => probe.press(key, shift));
    const unpainted = repaints.filter((repaint) => repaint.firstMs === null).length;
    const longTail = repaints.filter((repaint) => (repaint.lastMs ?? 0) > 200).length;
    console.log(
      `${program.name}, ${screen.name} screen, ${repaints.length} keys: key to first changed pixels ${figures(repaints.map((r) => r.firstMs))}; ` +
        `to last repaint ${figures(repaints.map((r) => r.lastMs))}; ${longTail} keys repainting beyond 200 ms, ` +
        `${unpainted} without a repaint`,
    );
  });
}

const bench = await startWindowBench();
try {
  for (const screen of screens) {
    for (const program of products) await typeScreen(screen, program, bench);
  }
} finally {
  await bench.stop();
}
