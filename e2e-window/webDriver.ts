// Drives the program through WebKitWebDriver over plain W3C WebDriver HTTP. The driver starts the program
// with "--automation" and hands the session the program's own main web view.
import { spawn, type ChildProcess } from "node:child_process";
import { once } from "node:events";
import { createServer } from "node:net";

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

async function freePort(): Promise<number> {
  const server = createServer();
  server.listen(0, "127.0.0.1");
  await once(server, "listening");
  const address = server.address();
  server.close();
  if (address === null || typeof address === "string") throw new Error("no free port");
  return address.port;
}

async function call<T>(url: string, method: string, body?: unknown): Promise<T> {
  const response = await fetch(url, {
    method,
    headers: { "Content-Type": "application/json" },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const reply = (await response.json()) as { value: T & { error?: string; message?: string } };
  if (!response.ok) throw new Error(`${method} ${url}: ${reply.value.error}: ${reply.value.message}`);
  return reply.value;
}

async function waitUntilListening(base: string, driver: ChildProcess): Promise<void> {
  for (let attempt = 0; attempt < 100; attempt++) {
    if (driver.exitCode !== null) throw new Error("WebKitWebDriver stopped");
    try {
      await fetch(`${base}/status`);
      return;
    } catch {
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  }
  throw new Error("WebKitWebDriver did not start listening");
}

/** `env` is the whole environment of the driver and so of the program it starts. */
export async function startWebDriver(program: string, env: NodeJS.ProcessEnv): Promise<WebDriver> {
  const port = await freePort();
  const driver = spawn("WebKitWebDriver", [`--port=${port}`], {
    env,
    stdio: ["ignore", "ignore", "inherit"],
  });
  const base = `http://127.0.0.1:${port}`;
  await waitUntilListening(base, driver);
  const capabilities = { "webkitgtk:browserOptions": { binary: program, args: ["--automation"] } };
  return {
    async newSession() {
      const { sessionId } = await call<{ sessionId: string }>(`${base}/session`, "POST", {
        capabilities: { alwaysMatch: capabilities },
      });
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
      const exited = once(driver, "exit");
      driver.kill();
      await exited;
    },
  };
}
