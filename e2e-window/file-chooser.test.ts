// The page's file input in the real window: the learner picks a file in the program's own open dialog and
// the page reads it. The dialog never opens under WebDriver (WebKit answers file inputs itself while a
// session drives the view), so the program runs on its own here and is driven as a learner drives it, with
// the pointer and the keyboard; the page is read before and after through WebDriver on the same profile.
import { writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { expect, test } from "vitest";
import { eventually, unlessEnded } from "./eventually.ts";
import {
  answerFileDialog,
  giveKeyboardTo,
  loadedPage,
  newProfile,
  nextStillPicture,
  pageAt,
  pictureNow,
  probeWindow,
  programEnv,
  run,
  runProgramsUnderXvfb,
  startProgram,
  windowOf,
  withSession,
  xServer,
} from "./programs.ts";
import type { Session } from "./webDriver.ts";

runProgramsUnderXvfb();

interface Point {
  readonly x: number;
  readonly y: number;
}

/** A CSS selector, or the text of a button. */
type Target = string | { readonly button: string };

/**
 * Where a learner clicks `target` on the page shown, in the window's own coordinates; with `scrolledDown`,
 * once the page is scrolled as far down as it goes.
 */
function centreOf(session: Session, target: Target, scrolledDown = false): Promise<Point> {
  return eventually(
    () =>
      session.execute<Point | null>(
        `
        await document.fonts.ready;
        const [selector, button, scrolledDown] = arguments;
        const target = button === null
          ? document.querySelector(selector)
          : [...document.querySelectorAll("button")].find((found) => found.textContent.trim() === button);
        // The wheel scrolls the nearest box around the pointer that can scroll.
        for (let box = target?.parentElement; scrolledDown && box; box = box.parentElement) {
          if (box.scrollHeight > box.clientHeight && getComputedStyle(box).overflowY !== "visible") {
            box.scrollTop = box.scrollHeight;
            break;
          }
        }
        const box = target?.getBoundingClientRect();
        return box ? { x: Math.round(box.x + box.width / 2), y: Math.round(box.y + box.height / 2) } : null;
        `,
        typeof target === "string" ? target : null,
        typeof target === "string" ? null : target.button,
        scrolledDown,
      ).then((point) => point ?? undefined),
    JSON.stringify(target),
    [session],
  );
}

async function centreOn(session: Session, href: string, target: Target, scrolledDown = false): Promise<Point> {
  await session.navigate(href);
  await pageAt(session, href);
  return centreOf(session, target, scrolledDown);
}

const display = () => ({ env: { ...process.env, DISPLAY: xServer.display } });
async function mainWindowId(): Promise<string> {
  return eventually(
    async () => (await run("xdotool", ["search", "--onlyvisible", "--name", "^Lumbrasa Typing Tutor$"], display())).stdout.trim().split("\n")[0] || undefined,
    "the main window's id",
    [xServer],
  );
}

// Off the window: a card under the resting pointer would rise on hover and change the picture by itself.
const pointerAway = ["mousemove", "1279", "1023"];

async function clickAt(windowId: string, point: Point): Promise<void> {
  await run("xdotool", ["mousemove", "--window", windowId, String(point.x), String(point.y), "click", "1", ...pointerAway], display());
}

/** Saves what the screen shows to `file`, once it holds still; the window lies at the screen's top left. */
async function stillScreen(file: string, what: string): Promise<string> {
  await nextStillPicture("", what);
  await run("import", ["-display", xServer.display, "-window", "root", "-crop", "800x600+0+0", file]);
  return file;
}

/** The home page once it has loaded and settled in the session, pointer away, saved in `profile`. */
async function settledHomePage(session: Session, profile: string): Promise<string> {
  await centreOn(session, "lumbrasa://app/", 'a.menu-card[href="/learn-typing/"]');
  await run("xdotool", pointerAway, display());
  return stillScreen(join(profile, "home.png"), "the home page in the session");
}

/**
 * Waits until the program started on its own shows the page in `reference`, give or take a few pixels of
 * drawing: before that its window may hold still while blank, and a click there goes nowhere.
 */
function pageShown(reference: string, what: string): Promise<string> {
  const now = join(dirname(reference), "now.png");
  return eventually(
    async () => {
      await stillScreen(now, what);
      // "compare" fails when the pictures differ, and says by how many pixels on its error output.
      const differing = await run("compare", ["-metric", "AE", "-fuzz", "10%", reference, now, "null:"]).then(
        ({ stderr }) => stderr,
        (error: { stderr?: string }) => error.stderr ?? "",
      );
      if (!(Number.parseFloat(differing) < 800 * 600 * 0.005)) throw new Error(`${differing} pixels differ from the session's`);
      return pictureNow();
    },
    what,
    [xServer],
  );
}

/** Turns the mouse wheel over the middle of the window until the page can go no further down. */
async function scrollDown(windowId: string): Promise<void> {
  await run("xdotool", ["mousemove", "--window", windowId, "400", "300", "click", "--repeat", "40", "5"], display());
}

test("a progress file the learner picks in the open dialog is imported by the page", { timeout: 600_000 }, async () => {
  const profile = newProfile();
  const picked = join(profile, "shared progress.json");
  const result = { screen: "lesson", level: "beginner", length: 5, timeMs: 9000, netWpm: 6, grossWpm: 6.7, accuracy: 83, errors: 1, date: Date.UTC(2026, 0, 2) };
  writeFileSync(picked, JSON.stringify({ version: 1, keys: {}, exercises: {}, results: [result], daily: {}, places: {} }));
  // The way there, measured in the same window size with the same fonts.
  const { home, steps } = await withSession(profile, async (session) => {
    await loadedPage(session);
    return {
      home: await settledHomePage(session, profile),
      steps: [
        await centreOn(session, "lumbrasa://app/", 'a.menu-card[href="/learn-typing/"]'),
        await centreOn(session, "lumbrasa://app/learn-typing/", 'a.menu-card[href="/progress/"]'),
        await centreOn(session, "lumbrasa://app/progress/", ".progress-actions button:nth-of-type(2)", true),
      ],
    };
  });

  const started = startProgram(programEnv(profile));
  await windowOf(started);
  const windowId = await mainWindowId();
  let picture = await pageShown(home, "the home page");
  const [learnMenu, progressScreen, importButton] = steps as [Point, Point, Point];
  await clickAt(windowId, learnMenu);
  picture = await nextStillPicture(picture, "the learn menu");
  await clickAt(windowId, progressScreen);
  picture = await nextStillPicture(picture, "the progress screen");
  await scrollDown(windowId);
  picture = await nextStillPicture(picture, "the progress screen scrolled down");
  await clickAt(windowId, importButton);
  await answerFileDialog("Open File", picked, "open");
  await nextStillPicture(picture, "the import's message");
  await probeWindow(started, "close");
  await unlessEnded(started.ended, "the program to exit", [xServer]);

  const stored = await withSession(profile, async (session) => {
    await loadedPage(session);
    return session.execute<string | null>("return localStorage.getItem('lumbrasa-progress')");
  });
  expect(JSON.parse(stored ?? "{}")).toMatchObject({ results: [result] });
});

test("a text file the learner picks in the open dialog becomes a text of their own, still there after a restart", { timeout: 600_000 }, async () => {
  const profile = newProfile();
  const picked = join(profile, "Village song.txt");
  // Windows line ends and a byte order mark, as text files often have.
  writeFileSync(picked, "\uFEFF\u1000\u1001\u104B\r\n\u1014\u1015\r\n");
  const steps = await withSession(profile, async (session) => {
    await loadedPage(session);
    const home = await settledHomePage(session, profile);
    const learnMenu = await centreOn(session, "lumbrasa://app/", 'a.menu-card[href="/learn-typing/"]');
    const myTexts = await centreOn(session, "lumbrasa://app/learn-typing/", 'a.menu-card[href="/my-texts/"]');
    const addText = await centreOn(session, "lumbrasa://app/my-texts/", { button: "Add a text" });
    await session.execute("[...document.querySelectorAll('button')].find((button) => button.textContent.trim() === 'Add a text').click()");
    return { home, learnMenu, myTexts, addText, openFile: await centreOf(session, { button: "Open a text file" }), title: await centreOf(session, ".mytexts-editor input.mytexts-input") };
  });

  const started = startProgram(programEnv(profile));
  await windowOf(started);
  const windowId = await mainWindowId();
  let picture = await pageShown(steps.home, "the home page");
  for (const [step, point] of [["the learn menu", steps.learnMenu], ["My Texts", steps.myTexts], ["the editor", steps.addText]] as const) {
    await clickAt(windowId, point);
    picture = await nextStillPicture(picture, step);
  }
  await clickAt(windowId, steps.openFile);
  await answerFileDialog("Open File", picked, "open");
  picture = await nextStillPicture(picture, "the opened text and its check");
  // Enter in the title field, which the file's name filled, saves the text.
  await clickAt(windowId, steps.title);
  await giveKeyboardTo(windowId, "the main window");
  await run("xdotool", ["key", "Return"], display());
  await nextStillPicture(picture, "the saved text in the list");
  await probeWindow(started, "close");
  await unlessEnded(started.ended, "the program to exit", [xServer]);

  const practised = await withSession(profile, async (session) => {
    await loadedPage(session);
    const saved = await session.execute<{ id: string; title: string; text: string }[]>("return JSON.parse(localStorage.getItem('lumbrasa-texts') ?? '{\"texts\":[]}').texts");
    const practise = `lumbrasa://app/learn/?level=mytexts&text=${saved[0]?.id ?? ""}`;
    await session.navigate(practise);
    await pageAt(session, practise);
    const shown = await eventually(
      () => session.execute<string | null>("return document.querySelector('[data-testid=exercise-text]')?.textContent ?? null").then((text) => text ?? undefined),
      "the exercise",
      [session],
    );
    return { saved: saved.map(({ title, text }) => ({ title, text })), shown };
  });
  expect(practised).toEqual({ saved: [{ title: "Village song", text: "\u1000\u1001\u104B\n\u1014\u1015" }], shown: "\u1000\u1001\u104B" });
});
