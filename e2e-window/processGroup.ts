// A helper process in a process group of its own, so that it and everything it starts (the program under
// WebKitWebDriver, the web view's helper processes) end together, also after a failed test.
import { spawn, type ChildProcess } from "node:child_process";
import type { Watched } from "./eventually.ts";

export interface Ended {
  code: number | null;
  signal: NodeJS.Signals | null;
  /** All the process wrote to standard error. */
  stderr: string;
}

export interface GroupProcess extends Watched {
  readonly child: ChildProcess;
  /** What the process has written to standard error so far. */
  stderr(): string;
  /** Settles once the process has exited and its standard error is closed. */
  readonly ended: Promise<Ended>;
  /**
   * Ends the process, then waits until the rest of its group has ended as well; what is left after a while
   * is ended too.
   */
  stop(): Promise<void>;
}

function groupExists(group: number): boolean {
  try {
    process.kill(-group, 0);
    return true;
  } catch (error) {
    return (error as NodeJS.ErrnoException).code === "EPERM";
  }
}

function signalGroup(group: number, signal: NodeJS.Signals): void {
  try {
    process.kill(-group, signal);
  } catch {
    // The group has already ended.
  }
}

async function groupGone(group: number, milliseconds: number): Promise<boolean> {
  const deadline = Date.now() + milliseconds;
  while (groupExists(group)) {
    if (Date.now() > deadline) return false;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  return true;
}

const running = new Set<number>();
const killAll = () => {
  for (const group of running) signalGroup(group, "SIGKILL");
};
// A worker that ends without its hooks (a crash, an interrupted run) still takes the groups it started with it.
process.on("exit", killAll);
for (const signal of ["SIGINT", "SIGTERM", "SIGHUP"] as const) {
  process.once(signal, () => {
    killAll();
    process.kill(process.pid, signal);
  });
}

/**
 * Starts `command` as the leader of a new process group, keeping its standard error. `name` names it in
 * failures. Descriptors from 3 on are pipes when `extraPipes` asks for them.
 */
export function startGroup(
  name: string,
  command: string,
  args: readonly string[],
  env: NodeJS.ProcessEnv,
  extraPipes = 0,
): GroupProcess {
  const child = spawn(command, args, {
    env,
    detached: true,
    stdio: ["ignore", "ignore", "pipe", ...Array<"pipe">(extraPipes).fill("pipe")],
  });
  let stderr = "";
  child.stderr!.on("data", (chunk) => (stderr += String(chunk)));
  const ended = new Promise<Ended>((resolve, reject) => {
    child.once("error", reject);
    child.once("close", (code, signal) => resolve({ code, signal, stderr }));
  });
  ended.catch(() => undefined);
  const group = child.pid;
  if (group !== undefined) running.add(group);
  return {
    child,
    stderr: () => stderr,
    ended,
    failure() {
      if (group === undefined) return `${name} could not be started`;
      if (child.exitCode === null && child.signalCode === null) return undefined;
      const how = child.signalCode === null ? `with status ${child.exitCode}` : `on ${child.signalCode}`;
      return `${name} exited ${how}; its standard error so far:\n${stderr}`;
    },
    async stop() {
      if (group === undefined) return;
      // What the process started may still have work to finish: the program that WebKitWebDriver started
      // closes once its session has ended, and its web view's processes save what the page stored as they go.
      child.kill();
      if (!(await groupGone(group, 60_000))) {
        signalGroup(group, "SIGTERM");
        if (!(await groupGone(group, 10_000))) {
          signalGroup(group, "SIGKILL");
          if (!(await groupGone(group, 10_000))) throw new Error(`${name}'s processes outlived SIGKILL`);
        }
      }
      running.delete(group);
      await ended.catch(() => undefined);
    },
  };
}
