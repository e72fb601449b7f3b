// The real program under Xvfb for the real-window tests: one X server per test file, fresh profiles, the
// program driven through WebKitWebDriver or started on its own, and everything ended with the file.
import { execFile, spawn } from "node:child_process";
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

const onDisplay = () => ({ env: { ...process.env, DISPLAY: xServer.display } });
const xdotool = (...args: string[]) => run("xdotool", args, onDisplay());

/** The id of the visible window titled `title`; "" while there is none. */
async function visibleWindow(title: string): Promise<string> {
  // xdotool fails when it finds nothing.
  const found = await xdotool("search", "--onlyvisible", "--name", `^${title}$`).catch(() => ({ stdout: "" }));
  return found.stdout.trim().split("\n")[0] ?? "";
}

/** Gives the keyboard to the window `windowId`, as a window manager would when it is clicked or opens. */
export async function giveKeyboardTo(windowId: string, what: string): Promise<void> {
  await eventually(
    async () => {
      await xdotool("windowfocus", windowId);
      return (await xdotool("getwindowfocus")).stdout.trim() === windowId || undefined;
    },
    `the keyboard in ${what}`,
    [xServer],
    30,
  );
}

/** Puts `text` on the clipboard of the test's X server; xclip keeps serving it from the background. */
function copyToClipboard(text: string): Promise<void> {
  return new Promise((resolve, reject) => {
    const copying = spawn("xclip", ["-selection", "clipboard", "-i"], { ...onDisplay(), stdio: ["pipe", "ignore", "ignore"] });
    copying.once("error", reject);
    copying.once("exit", (code) => (code === 0 ? resolve() : reject(new Error(`xclip exited with ${code}`))));
    copying.stdin.end(text);
  });
}

/**
 * Pastes `path` into the focused name field; resolves once the field holds exactly that, or throws what it
 * holds. Pasted, not typed: while a typed path is on its way, the field's completion pops up a list of the
 * folders that match so far (in a busy /tmp, many), and the Enter that follows only closes that list.
 */
async function pasteIntoNameField(path: string, kind: "save" | "open"): Promise<true> {
  await copyToClipboard(path);
  // An open dialog shows its name field only once asked (Ctrl+L); until then keys search its file list.
  if (kind === "open") await xdotool("key", "--clearmodifiers", "ctrl+l");
  await xdotool("key", "--clearmodifiers", "ctrl+a", "ctrl+v");
  // Selecting all of the field's text makes it the primary selection, where it can be read back.
  await xdotool("key", "--clearmodifiers", "ctrl+a");
  // The dialog takes the keys and the clipboard in its own time.
  return eventually(() => fieldHolds(path), "the pasted path in the name field", [xServer], 10);
}

/**
 * Resolves once the dialog has answered a request for the name field's selected text, which is then
 * `path`; throws what the field holds otherwise. The dialog answers in turn with the keys sent before, so
 * they have been handled by then.
 */
async function fieldHolds(path: string): Promise<true> {
  const held = (await run("xclip", ["-o", "-selection", "primary"], onDisplay())).stdout;
  if (held !== path) throw new Error(`the field holds ${JSON.stringify(held)}`);
  return true;
}

// GTK's file dialog takes a typed name as chosen only once the name field has rested this long (150 ms in
// GTK 3), and until then its Open button, which Return presses, does nothing.
const nameFieldSettles = 1000;

/**
 * Answers the program's file dialog titled `title` with `path`, as a learner pastes it into the name field.
 * Each step waits, within a bound, for the state it needs: no window manager runs here, so the dialog gets
 * the keyboard only when the test gives it, and keys sent while the dialog still builds itself are lost.
 */
export async function answerFileDialog(title: string, path: string, kind: "save" | "open" = "save"): Promise<void> {
  const dialog = await eventually(async () => (await visibleWindow(title)) || undefined, `the dialog "${title}"`, [xServer]);
  await giveKeyboardTo(dialog, `the dialog "${title}"`);
  await eventually(() => pasteIntoNameField(path, kind), `${JSON.stringify(path)} in the dialog "${title}"`, [xServer], 90);
  await new Promise((resolve) => setTimeout(resolve, nameFieldSettles));
  // Answered only after the dialog's own timers that were due have run, however busy it was meanwhile.
  await fieldHolds(path);
  await xdotool("key", "Return");
  await eventually(async () => (await visibleWindow(title)) === "" || undefined, `the dialog "${title}" to close`, [xServer], 60);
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
