// Memory of the real program under Xvfb beside the bare web view: proportional set size of each program's
// whole process tree (UI, web and network processes), runs interleaved. The product is read on the home
// screen, on the lesson screen, on the lesson screen after 200 and after 1,000 keys typed as a learner
// would, on the normal game after a 60-second round, and on the home screen again, reached through the back
// links as a learner leaves the round; the bare web view once its trivial page has painted, rendering as the
// product does and, to show what that rendering policy saves, with WebKit's default rendering. Each reading is
// taken after the window has stopped repainting and a further second has passed.
// The lesson's keys are derived from each exercise's text, read once per exercise, so that the benchmark's
// own calls into the page do not grow the memory it measures. A new state is one more entry in `states`.
import type { Session } from "../e2e-window/webDriver.ts";
import { withProbedProgram, type KeyProbe } from "./keyRepaintProbe.ts";
import { lessonTextKeys, litKeys, startNormalRound, typeAsLearner, waitForLitKey } from "./learnerTyping.ts";
import { median } from "./percentile.ts";
import {
  bare,
  bareDefaultRendering,
  firstContentfulPaintEpoch,
  loadNote,
  products,
  runCount,
  startWindowBench,
  treeMemory,
  waitFor,
  waitForClient,
  type TreeMemory,
  type WindowBench,
  type WindowProgram,
} from "./windowPrograms.ts";

interface ProductState {
  name: string;
  /** Brings the program from the previous state to this one. */
  reach(session: Session, probe: KeyProbe): Promise<void>;
}

const typeKeys = (count: number) => async (session: Session, probe: KeyProbe) => {
  await typeAsLearner(lessonTextKeys(session), count, (key, shift) => probe.tap(key, shift));
};

const states: readonly ProductState[] = [
  { name: "home", reach: async () => {} },
  {
    name: "lesson",
    reach: async (session) => {
      await session.navigate("lumbrasa://app/learn/");
      await waitForClient(session);
      await waitForLitKey(session, "lesson");
    },
  },
  { name: "lesson after 200 keys", reach: typeKeys(200) },
  { name: "lesson after 1,000 keys", reach: typeKeys(800) },
  { name: "normal game after a round", reach: playNormalRound },
  { name: "home after the round", reach: backHome },
];

/** Follows the back links to the home screen, as a learner leaves a game. */
async function backHome(session: Session): Promise<void> {
  for (const [at, nextScreen] of [
    ["the games menu", 'a[href="/game/normal/"]'],
    ["home", 'a[href="/game/"]'],
  ] as const) {
    await session.execute(`document.querySelector(".back-button").click();`);
    await waitFor(session, `return document.querySelector(${JSON.stringify(nextScreen)}) ? true : null;`, at);
  }
}

/** Types the normal game's lit keys, each once the window has repainted, until its 60-second round ends. */
async function playNormalRound(session: Session, probe: KeyProbe): Promise<void> {
  await session.navigate("lumbrasa://app/game/normal/");
  await waitForClient(session);
  await waitFor(session, `return (() => { ${startNormalRound} })() || null;`, "a round of the normal game");
  await waitForLitKey(session, "normal game");
  const roundOver = `return document.querySelector(".normal-game-status-finished") !== null;`;
  while (!(await session.execute<boolean>(roundOver))) {
    await typeAsLearner(litKeys(session), 10, (key, shift) => probe.press(key, shift));
  }
}

const rounds = runCount(3);

async function settle(probe: KeyProbe): Promise<void> {
  await probe.quiet();
  await new Promise((resolve) => setTimeout(resolve, 1000));
}

async function measure(bench: WindowBench, program: WindowProgram, readings: (name: string, memory: TreeMemory) => void): Promise<void> {
  const ready = async (session: Session) => {
    await firstContentfulPaintEpoch(session, program.home);
  };
  await withProbedProgram(bench, program, ready, async (session, probe) => {
    if (program.path === bare.path) {
      await settle(probe);
      readings("home", treeMemory(program.path));
      return;
    }
    for (const state of states) {
      await state.reach(session, probe);
      await settle(probe);
      readings(state.name, treeMemory(program.path));
    }
  });
}

const bench = await startWindowBench();
try {
  const samples = new Map<string, TreeMemory[]>();
  for (let round = 0; round < rounds; round++) {
    for (const program of [...products, bare, bareDefaultRendering]) {
      await measure(bench, program, (state, memory) => {
        const key = `${program.name}, ${state}`;
        samples.set(key, [...(samples.get(key) ?? []), memory]);
      });
    }
  }
  const bareTotal = median(samples.get(`${bare.name}, home`)!.map((memory) => memory.totalMiB));
  for (const [key, memories] of samples) {
    const total = median(memories.map((memory) => memory.totalMiB));
    const web = median(memories.map((memory) => memory.webProcessMiB));
    console.log(
      `memory (PSS of the process tree), ${key}, median of ${memories.length}: ${total.toFixed(0)} MiB ` +
        `(web process ${web.toFixed(0)} MiB), ${(total / bareTotal).toFixed(2)}x the bare web view` +
        `${key.startsWith(bare.name) ? "" : ", goal 1.20x"} (${loadNote()})`,
    );
  }
} finally {
  await bench.stop();
}
