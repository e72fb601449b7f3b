// The real program under Xvfb for the real-window tests: one X server per test file, fresh profiles, the
// program driven through WebKitWebDriver or started on its own, and everything ended with the file.
import { execFile } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { promisify } from "node:util";
import { afterAll, afterEach, beforeAll } from "vitest";
import { eventually } from "./eventually.ts";
import { startGroup, type GroupProcess } from "./processGroup.ts";
import { startWebDriver, type Session } from "./webDriver.ts";
import { startXvfb, type XServer } from "./xvfb.ts";

export const run = promisify(execFile);
const program = process.env.LUMBRASA_PROGRAM ?? "build/host/app/lumbrasa";
const windowProbe = process.env.LUMBRASA_WINDOW_PROBE ?? "build/host/app/lumbrasa-window-probe";
export const screenshotDir = process.env.LUMBRASA_SCREENSHOT_DIR ?? tmpdir();

export let xServer: XServer;
const profiles: string[] = [];
const programs: GroupProcess[] = [];
/** Starts the X server for the calling test file and ends its programs and profiles with it. */
export function runProgramsUnderXvfb(): void {
  beforeAll(async () => {
    xServer = await startXvfb();
  });
  // A program a failed test left running ends here, with all its processes.
  afterEach(async () => {
    await Promise.all(programs.splice(0).map((started) => started.stop()));
  });
  afterAll(async () => {
    await xServer?.stop();
    // The web view's helper processes may still be writing their caches for a moment after the window closes.
    for (const profile of profiles) rmSync(profile, { recursive: true, force: true, maxRetries: 5, retryDelay: 200 });
  });
}

/** A fresh profile: the program keeps its web view data under $XDG_DATA_HOME/<identifier>. */
export function newProfile(): string {
  const profile = mkdtempSync(join(tmpdir(), "lumbrasa-profile-"));
  profiles.push(profile);
  return profile;
}

export function programEnv(profile: string, display: string | null = xServer.display): NodeJS.ProcessEnv {
  const env: NodeJS.ProcessEnv = {
    ...process.env,
    XDG_DATA_HOME: profile,
    XDG_CACHE_HOME: join(profile, "cache"),
  };
  delete env.WAYLAND_DISPLAY;
  if (display === null) delete env.DISPLAY;
  else env.DISPLAY = display;
  return env;
}

export async function withSession<T>(
  profile: string,
  body: (session: Session) => Promise<T>,
  env: NodeJS.ProcessEnv = programEnv(profile),
): Promise<T> {
  const driver = await startWebDriver(program, env, [xServer]);
  try {
    const session = await driver.newSession();
    try {
      return await body(session);
    } finally {
      // A session that cannot be ended cleanly is ended with its driver below.
      await session.end().catch(() => undefined);
    }
  } finally {
    await driver.stop();
  }
}

// A loaded page's script has also taken over its pre-rendered markup.
const loaded = "document.readyState === 'complete' && !document.querySelector('#root[aria-busy]')";

/** Waits for the page the program opened by itself, without navigating. */
export function loadedPage(session: Session): Promise<string> {
  return eventually(async () => {
    const href = await session.execute<string | null>(`return ${loaded} ? location.href : null`);
    return href ?? undefined;
  }, "the first page", [session]);
}

/** Waits until the document at `href` has loaded. */
export function pageAt(session: Session, href: string): Promise<true> {
  return eventually(
    async () =>
      (await session.execute<boolean>(`return ${loaded} && location.href === arguments[0]`, href)) ||
      undefined,
    href,
    [session],
  );
}

const screenshot = join(screenshotDir, "still-picture.png");

/** A digest of the pixels on the screen. */
export async function pictureNow(): Promise<string> {
  mkdirSync(screenshotDir, { recursive: true });
  await run("import", ["-display", xServer.display, "-window", "root", screenshot]);
  return (await run("identify", ["-format", "%#", screenshot])).stdout;
}

/** Waits until the screen shows something other than `before` and holds still; returns what it shows. */
export async function nextStillPicture(before: string, what: string): Promise<string> {
  let last = before;
  return eventually(
    async () => {
      const now = await pictureNow();
      const still = now !== before && now === last;
      last = now;
      return still ? now : undefined;
    },
    what,
    [xServer],
  );
}

/**
 * Answers the program's file dialog titled `title` with `path`, as a learner types it into the name field;
 * an open dialog shows that field only once asked (Ctrl+L), and until then Enter goes to its file list.
 */
export async function answerFileDialog(title: string, path: string, kind: "save" | "open" = "save"): Promise<void> {
  const display = { env: { ...process.env, DISPLAY: xServer.display } };
  const dialog = await eventually(
    async () => (await run("xdotool", ["search", "--onlyvisible", "--name", `^${title}$`], display).catch(() => ({ stdout: "" }))).stdout.trim().split("\n")[0] || undefined,
    `the dialog "${title}"`,
    [xServer],
  );
  // Keys typed while the dialog still reads its first folder may be lost.
  await nextStillPicture("", `the dialog "${title}" to settle`);
  await run("xdotool", ["windowfocus", "--sync", dialog], display);
  if (kind === "open") await run("xdotool", ["key", "--clearmodifiers", "ctrl+l"], display);
  await run("xdotool", ["key", "--clearmodifiers", "ctrl+a"], display);
  await run("xdotool", ["type", "--delay", "20", path], display);
  await run("xdotool", ["key", "Return"], display);
}

/** Starts the program on its own; it ends with the test at the latest. */
export function startProgram(env: NodeJS.ProcessEnv, args: readonly string[] = []): GroupProcess {
  const started = startGroup("the program", program, args, env);
  programs.push(started);
  return started;
}

/** Runs the window probe on the program's window; rejects while the probe finds none. */
export function probeWindow(started: GroupProcess, command: "describe" | "close") {
  return run(windowProbe, [command, String(started.child.pid)], { env: { ...process.env, DISPLAY: xServer.display } });
}

/** Waits until the program has mapped its window, failing at once if the program or the X server ends. */
export function windowOf(started: GroupProcess): Promise<string> {
  return eventually(async () => (await probeWindow(started, "describe")).stdout.trim() || undefined, "the window", [
    started,
    xServer,
  ]);
}
