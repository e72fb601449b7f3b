// Drives the program through WebKitWebDriver over plain W3C WebDriver HTTP. The driver starts the program
// with "--automation" and hands the session the program's own main web view.
import { spawn, type ChildProcess } from "node:child_process";
import { once } from "node:events";
import { readdir, readFile, readlink } from "node:fs/promises";
import { eventually } from "./eventually.ts";

export interface Session {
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
async function driverPort(driver: ChildProcess): Promise<number> {
  const exited = once(driver, "exit").then(() => {
    throw new Error("WebKitWebDriver stopped before it listened");
  });
  try {
    return await Promise.race([
      exited,
      eventually(async () => (driver.exitCode === null ? listeningPort(driver.pid!) : undefined), "WebKitWebDriver to listen"),
    ]);
  } finally {
    exited.catch(() => undefined);
  }
}

/** `env` is the whole environment of the driver and so of the program it starts. */
export async function startWebDriver(program: string, env: NodeJS.ProcessEnv): Promise<WebDriver> {
  const driver = spawn("WebKitWebDriver", ["--port=0"], {
    env,
    stdio: ["ignore", "ignore", "inherit"],
  });
  let base: string;
  try {
    base = `http://127.0.0.1:${await driverPort(driver)}`;
  } catch (error) {
    driver.kill();
    throw error;
  }
  const capabilities = { "webkitgtk:browserOptions": { binary: program, args: ["--automation"] } };
  return {
    async newSession() {
      // Starting the program is slow on a loaded machine.
      const { sessionId } = await call<{ sessionId: string }>(
        `${base}/session`,
        "POST",
        { capabilities: { alwaysMatch: capabilities } },
        240_000,
      );
      const session = `${base}/session/${sessionId}`;
      return {
        execute: <T>(script: string, ...args: unknown[]) =>
          call<T>(`${session}/execute/sync`, "POST", { script, args }),
        navigate: (url: string) => call<null>(`${session}/url`, "POST", { url }).then(() => undefined),
        async sendKeys(selector: string, text: string) {
          const found = await call<Record<string, string>>(`${session}/element`, "POST", { using: "css selector", value: selector });
          const element = Object.values(found)[0];
          await call<null>(`${session}/element/${element}/value`, "POST", { text });
        },
        end: () => call<null>(session, "DELETE").then(() => undefined),
      };
    },
    async stop() {
      if (driver.exitCode !== null || driver.signalCode !== null) return;
      const exited = once(driver, "exit");
      driver.kill();
      const stopped = await Promise.race([exited.then(() => true), new Promise((resolve) => setTimeout(resolve, 10_000, false))]);
      if (!stopped) {
        driver.kill("SIGKILL");
        await exited;
      }
    },
  };
}
