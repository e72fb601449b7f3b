// Starts the loopback asset server built by CMake and a headless Debian chromium, so each
// browser test loads the built front end through the same serving code as the window.
import { spawn, type ChildProcess } from "node:child_process";
import { once } from "node:events";
import { resolve } from "node:path";
import { createInterface } from "node:readline";
import { chromium, type Browser, type BrowserContext, type Page } from "playwright-core";

export interface PageOptions {
  viewport?: { width: number; height: number };
  /** Device pixels per CSS pixel; 1 unless given. */
  deviceScaleFactor?: number;
  colorScheme?: "light" | "dark";
  /** False shows each document as first drawn, before any script runs. */
  scripts?: boolean;
}

export interface App {
  baseUrl: string;
  /** The CMake build folder whose program serves the pages. */
  buildDir: string;
  newPage(options?: PageOptions): Promise<Page>;
  close(): Promise<void>;
}

const buildDir = resolve(process.env.LUMBRASA_BUILD_DIR ?? "build");

const chromiumArgs = [
  "--no-sandbox",
  "--disable-gpu",
  "--disable-quic",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
];

async function startAssetServer(): Promise<{ server: ChildProcess; baseUrl: string }> {
  const server = spawn(resolve(buildDir, "host/testing/lumbrasa-asset-server"), [], {
    stdio: ["ignore", "pipe", "inherit"],
  });
  const lines = createInterface({ input: server.stdout! });
  const [line] = (await Promise.race([
    once(lines, "line"),
    once(server, "exit").then(() => {
      throw new Error("the loopback asset server stopped before it listened");
    }),
  ])) as [string];
  lines.close();
  const baseUrl = line.replace(/^listening on /, "");
  return { server, baseUrl };
}

/**
 * A pre-rendered page is drawn before its script has taken it over, and a key or click before that is
 * lost; the page's root is busy until then. Loads through this page return once it is not.
 */
function waitingForClient(page: Page): Page {
  const untilInteractive = () => page.waitForFunction(() => !document.querySelector("#root[aria-busy]"));
  const goto = page.goto.bind(page);
  const reload = page.reload.bind(page);
  page.goto = async (url, options) => {
    const response = await goto(url, options);
    await untilInteractive();
    return response;
  };
  page.reload = async (options) => {
    const response = await reload(options);
    await untilInteractive();
    return response;
  };
  return page;
}

export async function startApp(): Promise<App> {
  const { server, baseUrl } = await startAssetServer();
  let browser: Browser;
  try {
    browser = await chromium.launch({ executablePath: "/usr/bin/chromium", headless: true, args: chromiumArgs });
  } catch (error) {
    server.kill();
    throw error;
  }
  const contexts: BrowserContext[] = [];
  return {
    baseUrl,
    buildDir,
    async newPage(options: PageOptions = {}) {
      const scripts = options.scripts ?? true;
      const context = await browser.newContext({
        baseURL: baseUrl,
        viewport: options.viewport ?? { width: 1280, height: 800 },
        deviceScaleFactor: options.deviceScaleFactor ?? 1,
        colorScheme: options.colorScheme ?? "light",
        javaScriptEnabled: scripts,
      });
      contexts.push(context);
      const page = await context.newPage();
      return scripts ? waitingForClient(page) : page;
    },
    async close() {
      await Promise.all(contexts.map((context) => context.close()));
      await browser.close();
      server.kill();
    },
  };
}
