// What the window benchmarks share: the product and the bare web view started by WebKitWebDriver under one
// Xvfb, the first contentful paint, the memory of a program's process tree, and the run count.
import { mkdtempSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { loadavg, tmpdir } from "node:os";
import { join } from "node:path";
import { startWebDriver, type Session, type WebDriver } from "../e2e-window/webDriver.ts";
import { startXvfb, type XServer } from "../e2e-window/xvfb.ts";

export interface WindowProgram {
  name: string;
  path: string;
  /** The URL of the first page, as the page reports it. */
  home: string;
  /** The window's title, by which the key probe finds it. */
  windowTitle: string;
  /** Variables of its own environment. */
  env?: NodeJS.ProcessEnv;
}

export const product: WindowProgram = {
  name: "product",
  path: process.env.LUMBRASA_PROGRAM ?? "build/host/app/lumbrasa",
  home: "lumbrasa://app/",
  windowTitle: "Lumbrasa Typing Tutor",
};

/** The product built with a made-up dictionary of full size (scripts/make-dictionary-fixture.ts). */
export const fixtureDictionaryProduct: WindowProgram = {
  ...product,
  name: "product with a full-size dictionary",
  path: process.env.LUMBRASA_FIXTURE_DICTIONARY_PROGRAM ?? "build/bench/lumbrasa-fixture-dictionary",
};

/** The dictionary file compiled into that product, which the bare web view serves for comparison. */
export const fixtureDictionaryFile =
  process.env.LUMBRASA_FIXTURE_DICTIONARY ?? "build/bench/fixture-dictionary-site/englishtopwo.json";

/**
 * The programs measured against the bare web view: the product, and, when LUMBRASA_BASELINE_PROGRAM names
 * another build of it (say, one kept from before a change), that build too, interleaved with it.
 */
export const products: readonly WindowProgram[] = process.env.LUMBRASA_BASELINE_PROGRAM
  ? [product, { ...product, name: "baseline", path: process.env.LUMBRASA_BASELINE_PROGRAM }]
  : [product];

/** The yardstick: a bare web view rendering as the product does on this display (the same rendering policy). */
export const bare: WindowProgram = {
  name: "bare web view",
  path: process.env.LUMBRASA_BARE_PROGRAM ?? "build/bench/lumbrasa-bare-web-view",
  home: "bare://app/",
  windowTitle: "bare web view",
};

/** The bare web view with WebKit's own rendering choice, which shows what the rendering policy is worth. */
export const bareDefaultRendering: WindowProgram = {
  ...bare,
  name: "bare web view with WebKit's default rendering",
  env: { LUMBRASA_BARE_DEFAULT_RENDERING: "1" },
};

/** The machine's load when a figure is printed, which the figures depend on: the machine is shared. */
export function loadNote(): string {
  return `load average ${loadavg()[0]!.toFixed(2)}`;
}

/** A count of runs or keys: the default, or LUMBRASA_BENCH_RUNS times the default over the base of 1. */
export function runCount(defaultCount: number): number {
  const scale = Number(process.env.LUMBRASA_BENCH_RUNS ?? "1");
  return Number.isFinite(scale) && scale > 0 ? Math.round(defaultCount * scale) : defaultCount;
}

export interface RunningProgram {
  session: Session;
  /** Wall-clock time just before the driver was asked to start the program. */
  spawnedAt: number;
  end(): Promise<void>;
}

export interface WindowBench {
  display: string;
  start(program: WindowProgram): Promise<RunningProgram>;
  stop(): Promise<void>;
}

export async function startWindowBench(extraEnv: NodeJS.ProcessEnv = {}): Promise<WindowBench> {
  const xServer: XServer = await startXvfb();
  const profile = mkdtempSync(join(tmpdir(), "lumbrasa-bench-"));
  const env: NodeJS.ProcessEnv = { ...process.env, ...extraEnv, DISPLAY: xServer.display, XDG_DATA_HOME: profile };
  delete env.WAYLAND_DISPLAY;
  return {
    display: xServer.display,
    async start(program) {
      const driver: WebDriver = await startWebDriver(program.path, { ...env, ...program.env }, [xServer]);
      try {
        const spawnedAt = performance.timeOrigin + performance.now();
        const session = await driver.newSession();
        return {
          session,
          spawnedAt,
          async end() {
            try {
              await session.end();
            } finally {
              await driver.stop();
            }
          },
        };
      } catch (error) {
        await driver.stop();
        throw error;
      }
    },
    async stop() {
      await xServer.stop();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

/** Polls until `script` returns something other than null, and returns that. */
export async function waitFor<T>(session: Session, script: string, what: string, attempts = 400): Promise<T> {
  for (let attempt = 0; attempt < attempts; attempt++) {
    const value = await session.execute<T | null>(script);
    if (value !== null) return value;
    await new Promise((resolve) => setTimeout(resolve, 25));
  }
  throw new Error(`timed out waiting for ${what}`);
}

/** Waits until the page's script has taken over its pre-rendered markup, which is drawn and lit before. */
export function waitForClient(session: Session): Promise<true> {
  return waitFor(session, `return document.readyState === "complete" && !document.querySelector("#root[aria-busy]") || null;`, "the page's script");
}

/** The first contentful paint of `url` on the wall clock (performance.timeOrigin + startTime). */
export function firstContentfulPaintEpoch(session: Session, url: string): Promise<number> {
  return waitFor<number>(
    session,
    `const [entry] = performance.getEntriesByName("first-contentful-paint");
     return location.href === ${JSON.stringify(url)} && entry ? performance.timeOrigin + entry.startTime : null;`,
    `the first paint of ${url}`,
  );
}

function parentOf(pid: number): number | undefined {
  try {
    // The command name in parentheses may hold spaces; the fields after it are fixed.
    const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
    return Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]);
  } catch {
    return undefined;
  }
}

function commandOf(pid: number): string[] {
  try {
    return readFileSync(`/proc/${pid}/cmdline`, "utf8").split("\0");
  } catch {
    return [];
  }
}

/** The program's own process (a descendant of this one, started from `path`) and every process below it. */
export function processTree(path: string): { root: number; all: number[] } {
  const pids = readdirSync("/proc").filter((name) => /^\d+$/.test(name)).map(Number);
  const parents = new Map(pids.map((pid) => [pid, parentOf(pid)]));
  const below = (ancestor: number, pid: number): boolean => {
    for (let at = parents.get(pid); at !== undefined && at > 1; at = parents.get(at)) if (at === ancestor) return true;
    return false;
  };
  const executable = path.split("/").pop()!;
  const root = pids.find((pid) => below(process.pid, pid) && commandOf(pid)[0]?.split("/").pop() === executable);
  if (root === undefined) throw new Error(`no running ${path}`);
  return { root, all: [root, ...pids.filter((pid) => below(root, pid))] };
}

export interface TreeMemory {
  totalMiB: number;
  webProcessMiB: number;
}

function pssKiB(pid: number): number {
  try {
    const match = /^Pss:\s+(\d+) kB/m.exec(readFileSync(`/proc/${pid}/smaps_rollup`, "utf8"));
    return match ? Number(match[1]) : 0;
  } catch {
    return 0;
  }
}

/** Proportional set size of the program's whole process tree: UI, web and network processes. */
export function treeMemory(path: string): TreeMemory {
  const { all } = processTree(path);
  let total = 0;
  let web = 0;
  for (const pid of all) {
    const kib = pssKiB(pid);
    total += kib;
    if (commandOf(pid)[0]?.endsWith("WebKitWebProcess")) web += kib;
  }
  return { totalMiB: total / 1024, webProcessMiB: web / 1024 };
}
