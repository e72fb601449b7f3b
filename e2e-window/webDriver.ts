// Drives the program through WebKitWebDriver over plain W3C WebDriver HTTP. The driver starts the program
// with "--automation" and hands the session the program's own main web view.
import { readdir, readFile, readlink } from "node:fs/promises";
import { eventually, unlessEnded, type Watched } from "./eventually.ts";
import { startGroup, type GroupProcess } from "./processGroup.ts";

/** A session fails as a whole once its driver, the program the driver started or what it was given to watch ends. */
export interface Session extends Watched {
  execute<T>(script: string, ...args: unknown[]): Promise<T>;
  navigate(url: string): Promise<void>;
  /** Types `text` into the element found by `selector`, as key presses the web view receives. */
  sendKeys(selector: string, text: string): Promise<void>;
  /** Ends the session; the driver closes the web view, which closes the window. */
  end(): Promise<void>;
}

export interface WebDriver {
  newSession(): Promise<Session>;
  stop(): Promise<void>;
}

/** The IPv4 port the process listens on, or undefined while it listens on none. */
async function listeningPort(pid: number): Promise<number | undefined> {
  const sockets = new Set<string>();
  for (const descriptor of await readdir(`/proc/${pid}/fd`)) {
    const target = await readlink(`/proc/${pid}/fd/${descriptor}`).catch(() => "");
    const inode = /^socket:\[(\d+)\]$/.exec(target)?.[1];
    if (inode) sockets.add(inode);
  }
  // Columns: sl, local address "hex-ip:hex-port", remote address, state (0A = listening), ..., inode.
  for (const line of (await readFile(`/proc/${pid}/net/tcp`, "utf8")).split("\n").slice(1)) {
    const columns = line.trim().split(/\s+/);
    if (columns[3] === "0A" && sockets.has(columns[9]!)) return Number.parseInt(columns[1]!.split(":")[1]!, 16);
  }
  return undefined;
}

// A call that never returns (a web process that stopped answering) fails after `timeoutMs` instead of
// holding the test until its own limit; callers that wait for a state try again.
async function call<T>(url: string, method: string, body?: unknown, timeoutMs = 60_000): Promise<T> {
  const response = await fetch(url, {
    method,
    headers: { "Content-Type": "application/json" },
    body: body === undefined ? undefined : JSON.stringify(body),
    signal: AbortSignal.timeout(timeoutMs),
  });
  const reply = (await response.json()) as { value: T & { error?: string; message?: string } };
  if (!response.ok) throw new Error(`${method} ${url}: ${reply.value.error}: ${reply.value.message}`);
  return reply.value;
}

// The driver binds a port of its own choosing (port 0), so no other process can take it between a
// choice made here and the driver's bind; the port is read back from the driver's sockets.
function driverPort(driver: GroupProcess, watched: readonly Watched[]): Promise<number> {
  return eventually(() => listeningPort(driver.child.pid!), "WebKitWebDriver to listen", [driver, ...watched]);
}

const exitNote = "the program started by WebKitWebDriver exited with status";

/**
 * `env` is the whole environment of the driver and so of the program it starts. A wait on a session stops
 * as soon as one of `watched` (say, the X server) fails.
 */
export async function startWebDriver(
  program: string,
  env: NodeJS.ProcessEnv,
  watched: readonly Watched[] = [],
): Promise<WebDriver> {
  const driver = startGroup("WebKitWebDriver", "WebKitWebDriver", ["--port=0"], env);
  let base: string;
  try {
    base = `http://127.0.0.1:${await driverPort(driver, watched)}`;
  } catch (error) {
    await driver.stop();
    throw error;
  }
  // The driver does not notice a program that exits before the session starts and waits for ever; a shell
  // around the program says when it ends on the driver's standard error, which is read here.
  const capabilities = {
    "webkitgtk:browserOptions": {
      binary: "/bin/sh",
      args: ["-c", `"$0" "$@"; echo "${exitNote} $?" >&2`, program, "--automation"],
    },
  };
  return {
    async newSession() {
      const from = driver.stderr().length;
      let ending = false;
      const programFailure = () => {
        const output = driver.stderr().slice(from);
        if (ending || !output.includes(exitNote)) return undefined;
        return `the program has exited; its standard error and WebKitWebDriver's:\n${output}`;
      };
      const alive: Watched = {
        failure: () => [...watched, driver].map((one) => one.failure()).find(Boolean) ?? programFailure(),
      };
      const sessionCall = <T>(what: string, url: string, method: string, body?: unknown, timeoutMs?: number) =>
        unlessEnded(call<T>(url, method, body, timeoutMs), what, [alive]);
      // Starting the program is slow on a loaded machine.
      const { sessionId } = await sessionCall<{ sessionId: string }>(
        "the program to start",
        `${base}/session`,
        "POST",
        { capabilities: { alwaysMatch: capabilities } },
        240_000,
      );
      const session = `${base}/session/${sessionId}`;
      return {
        failure: alive.failure,
        execute: <T>(script: string, ...args: unknown[]) =>
          sessionCall<T>("a script to run", `${session}/execute/sync`, "POST", { script, args }),
        navigate: (url: string) => sessionCall<null>(url, `${session}/url`, "POST", { url }).then(() => undefined),
        async sendKeys(selector: string, text: string) {
          const found = await sessionCall<Record<string, string>>(selector, `${session}/element`, "POST", {
            using: "css selector",
            value: selector,
          });
          const element = Object.values(found)[0];
          await sessionCall<null>("the keys to be typed", `${session}/element/${element}/value`, "POST", { text });
        },
        end() {
          // From here on the program is meant to exit.
          ending = true;
          return call<null>(session, "DELETE").then(() => undefined);
        },
      };
    },
    stop: () => driver.stop(),
  };
}
