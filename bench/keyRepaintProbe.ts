// The native key probe as a line-by-line conversation: one request written, one answer line read.
import { spawn, type ChildProcessWithoutNullStreams } from "node:child_process";
import { once } from "node:events";
import { createInterface } from "node:readline";
import type { Session } from "../e2e-window/webDriver.ts";
import type { WindowBench, WindowProgram } from "./windowPrograms.ts";

export interface KeyRepaint {
  /** Milliseconds from sending the key to the first and to the last repaint it caused; null without any. */
  firstMs: number | null;
  lastMs: number | null;
}

export interface WindowArea {
  x: number;
  y: number;
  width: number;
  height: number;
}

export interface KeyProbe {
  /**
   * Sends the key once the window is quiet, or, with `gapMs`, that long after the previous key (watching
   * until the next is due).
   */
  press(key: string, shift: boolean, gapMs?: number): Promise<KeyRepaint>;
  /** Sends the key without watching the window. */
  tap(key: string, shift: boolean): Promise<void>;
  /** Waits until the window has stopped repainting. */
  quiet(): Promise<void>;
  /** From now on, repaints wholly inside `area` (window pixels) count for nothing; each call adds an area. */
  ignore(area: WindowArea): Promise<void>;
  /** From now on, a key's first repaint is the first that touches `area`, where the key shows its character. */
  keyArea(area: WindowArea): Promise<void>;
  stop(): Promise<void>;
}

const areaWords = ({ x, y, width, height }: WindowArea) => [x, y, width, height].map(Math.round).join(" ");

const probePath = process.env.LUMBRASA_KEY_PROBE ?? "build/bench/lumbrasa-key-repaint-probe";

export function startKeyProbe(display: string, windowTitle: string): KeyProbe {
  const child: ChildProcessWithoutNullStreams = spawn(probePath, [windowTitle], {
    env: { ...process.env, DISPLAY: display },
  });
  child.stderr.pipe(process.stderr);
  const lines = createInterface({ input: child.stdout })[Symbol.asyncIterator]();
  const send = async (request: string): Promise<string> => {
    child.stdin.write(`${request}\n`);
    const { value, done } = await lines.next();
    if (done) throw new Error(`the key probe stopped (exit code ${child.exitCode})`);
    if (value.startsWith("error")) throw new Error(`key probe: ${value}`);
    return value;
  };
  // The first key event after the probe connects can be lost to the keyboard mapping being set up; a lone
  // Shift, which the screens set aside, takes that place.
  const ready = send("tap Shift_L 0");
  const ask = async (request: string): Promise<string> => {
    await ready;
    return send(request);
  };
  return {
    async press(key, shift, gapMs = 0) {
      const [first, last] = (await ask(`key ${key} ${shift ? 1 : 0} ${Math.round(gapMs)}`)).split(" ");
      return { firstMs: first === "-" ? null : Number(first), lastMs: last === "-" ? null : Number(last) };
    },
    async tap(key, shift) {
      await ask(`tap ${key} ${shift ? 1 : 0}`);
    },
    async quiet() {
      await ask("quiet");
    },
    async ignore(area) {
      await ask(`ignore ${areaWords(area)}`);
    },
    async keyArea(area) {
      await ask(`keyarea ${areaWords(area)}`);
    },
    async stop() {
      const exited = once(child, "exit");
      child.stdin.end();
      await exited;
    },
  };
}

/** Starts `program`, opens a probe on its window once `ready` has passed, runs `measure`, and closes both. */
export async function withProbedProgram<T>(
  bench: WindowBench,
  program: WindowProgram,
  ready: (session: Session) => Promise<void>,
  measure: (session: Session, probe: KeyProbe) => Promise<T>,
): Promise<T> {
  const running = await bench.start(program);
  try {
    await ready(running.session);
    const probe = startKeyProbe(bench.display, program.windowTitle);
    try {
      return await measure(running.session, probe);
    } finally {
      await probe.stop();
    }
  } finally {
    await running.end();
  }
}
