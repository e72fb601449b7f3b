// The real program in a real window under Xvfb: start-up, serving on the app origin, the persistent
// profile and closing. Program paths come from CTest.
import { once } from "node:events";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { createServer } from "node:http";
import type { AddressInfo } from "node:net";
import { join } from "node:path";
import { expect, test } from "vitest";
import { eventually, unlessEnded } from "./eventually.ts";
import { layoutRows } from "../ui/keyboard/layoutRows.testdata.ts";
import { builtinLessons } from "../ui/lessons/builtinLessons.ts";
import {
  answerFileDialog,
  loadedPage,
  newProfile,
  pageAt,
  probeWindow,
  programEnv,
  runProgramsUnderXvfb,
  screenshotDir,
  startProgram,
  windowOf,
  withSession,
  run,
  xServer,
} from "./programs.ts";
import type { Session } from "./webDriver.ts";

runProgramsUnderXvfb();

test("the window opens at the app origin's root and its page loads the Karen font", async () => {
  const page = await withSession(newProfile(), async (session) => ({
    href: await loadedPage(session),
    // The home page shows no Karen text, so it asks for the face the typing screens use.
    ...(await session.execute<{ title: string; karenFontLoaded: boolean }>(`
      const faces = await document.fonts.load("16px lumbrasaFont", "\u1000");
      const karenFaces = faces.filter((face) => face.family.replace(/"/g, "") === "lumbrasaFont");
      return { title: document.title, karenFontLoaded: karenFaces.some((face) => face.status === "loaded") };
    `)),
  }));

  expect(page).toEqual({ href: "lumbrasa://app/", title: "Lumbrasa Typing Tutor", karenFontLoaded: true });
});

test("fetch() on the app origin gets the dictionary as JSON with its headers", async () => {
  const answer = await withSession(newProfile(), async (session) => {
    await loadedPage(session);
    return session.execute(`
      const response = await fetch("/englishtopwo.json");
      return {
        status: response.status,
        contentType: response.headers.get("Content-Type"),
        allowOrigin: response.headers.get("Access-Control-Allow-Origin"),
        isList: Array.isArray(await response.json()),
      };
    `);
  });

  expect(answer).toEqual({
    status: 200,
    contentType: "application/json",
    allowOrigin: "lumbrasa://app",
    isList: true,
  });
});

test("a deep path loads a document whose router can move through history", async () => {
  const page = await withSession(newProfile(), async (session) => {
    // The program's own first load must be over, or it may still replace the page navigated to.
    await loadedPage(session);
    await session.navigate("lumbrasa://app/learn/");
    await pageAt(session, "lumbrasa://app/learn/");
    return session.execute(`
      const loaded = { path: location.pathname, title: document.title };
      history.pushState(null, "", "/game/");
      return { ...loaded, pushedPath: location.pathname };
    `);
  });

  expect(page).toEqual({ path: "/learn/", title: "Lumbrasa Typing Tutor", pushedPath: "/game/" });
});

test("a page cannot take the window to another origin", async () => {
  const requests: string[] = [];
  const outside = createServer((request, response) => {
    requests.push(request.url ?? "");
    response.end("<title>away</title>");
  });
  outside.listen(0, "127.0.0.1");
  await once(outside, "listening");
  const away = `http://127.0.0.1:${(outside.address() as AddressInfo).port}/away`;
  try {
    const shown = await withSession(newProfile(), async (session) => {
      await loadedPage(session);
      await session.execute("location.href = arguments[0]", away);
      // A later navigation on the app origin that completes shows the one before it has been decided.
      await session.execute("location.href = 'lumbrasa://app/learn/'");
      await pageAt(session, "lumbrasa://app/learn/");
      return session.execute<string>("return location.href");
    });

    expect({ shown, requests }).toEqual({ shown: "lumbrasa://app/learn/", requests: [] });
  } finally {
    outside.close();
  }
});

test("the normal game's text field takes typed Karen text and a completed text raises the toast", async () => {
  const outcome = await withSession(newProfile(), async (session) => {
    await session.navigate("lumbrasa://app/game/normal/");
    // Draw texts until one of the dictionary's comes up that keys alone can type: the built-in texts all
    // hold characters no key types, so such a text also shows the dictionary has arrived. RA + medial HA
    // is left out: the game records it as the one character its unit names.
    const typable =
      layoutRows.flatMap(({ lower, upper }) => [lower, upper].filter((text) => text.length === 1)).join("") + " ";
    const target = await eventually(
      () =>
        session.execute<string | null>(
          `
          const text = document.querySelector('[data-testid="normal-target"]')?.textContent ?? "";
          const typable = [...text].every((character) => arguments[0].includes(character));
          if (text !== "" && typable && !text.includes("\\u101B\\u103E")) return text;
          document.querySelector(".normal-game-action").click();
          return null;
          `,
          typable,
        ).then((text) => text ?? undefined),
      "a text that keys alone type",
      [session],
    );
    await session.sendKeys("#input-box", target);
    return eventually(
      () =>
        session.execute<{ toast: string; score: string } | null>(`
          const toast = document.querySelector(".Toastify__toast")?.textContent;
          const score = document.querySelectorAll(".normal-game-chip-value")[1]?.textContent;
          return toast ? { toast, score } : null;
        `).then((found) => found ?? undefined),
      "the completion toast",
      [session],
    );
  });

  expect(outcome).toEqual({ toast: "Great job! Exercise completed.", score: "10" });
});

test("in the default window the practice card holds its whole word and the keyboard keeps its size", async () => {
  const seen = await withSession(newProfile(), async (session) => {
    await loadedPage(session);
    await session.navigate("lumbrasa://app/dictionary/learn/");
    await pageAt(session, "lumbrasa://app/dictionary/learn/");
    await eventually(
      () => session.execute<boolean>("return document.querySelector('[data-testid=practice-target]') !== null").then((shown) => shown || undefined),
      "the practice card",
    );
    // A card squeezed by the keyboard row resized the keyboard, which gave the card room again, over and over:
    // every state of 90 frames (about 1.5 s) is collected.
    return session.execute<string[]>(`
      await document.fonts.ready;
      const states = new Set();
      for (let frame = 0; frame < 90; frame += 1) {
        await new Promise((resolve) => requestAnimationFrame(resolve));
        const row = document.querySelector("[data-testid=practice-target]");
        const keyboard = document.querySelector("[data-testid=scaled-keyboard]");
        states.add(JSON.stringify({ rowScrolls: row.scrollHeight > row.clientHeight, keyboard: keyboard.style.width + " " + keyboard.style.height }));
      }
      return [...states];
    `);
  });

  expect(seen).toHaveLength(1);
  expect(JSON.parse(seen[0]!)).toMatchObject({ rowScrolls: false });
});

test("in the default window every card of the games menu shows whole", async () => {
  const cut = await withSession(newProfile(), async (session) => {
    await loadedPage(session);
    await session.navigate("lumbrasa://app/game/");
    await pageAt(session, "lumbrasa://app/game/");
    return eventually(
      () =>
        session
          .execute<string[] | null>(`
            await document.fonts.ready;
            const area = document.querySelector(".menu-page")?.getBoundingClientRect();
            const cards = [...document.querySelectorAll("a.menu-card")];
            if (!area || cards.length !== 6) return null;
            return cards
              .filter((card) => { const box = card.getBoundingClientRect(); return box.top < area.top || box.bottom > area.bottom; })
              .map((card) => card.querySelector(".menu-card-title").textContent);
          `)
          .then((found) => found ?? undefined),
      "the games menu",
    );
  });

  expect(cut).toEqual([]);
});

test.each(["large", "largest"])("with %s text the screens' frame reaches the window's bottom edge", async (size) => {
  const bottom = await withSession(newProfile(), async (session) => {
    await loadedPage(session);
    await session.execute("localStorage.setItem('lumbrasa-text-size', arguments[0])", size);
    await session.navigate("lumbrasa://app/learn/");
    await pageAt(session, "lumbrasa://app/learn/");
    // What is drawn 4 px above the window's bottom edge: inside the frame, or the bare page below it.
    return eventually(
      () =>
        session
          .execute<string | null>(`
            if (document.documentElement.dataset.textSize !== arguments[0] || !document.querySelector(".osk-key")) return null;
            const found = document.elementFromPoint(window.innerWidth / 2, window.innerHeight - 4);
            return found === null || found === document.body || found === document.documentElement ? "the bare page" : "the frame";
          `, size)
          .then((found) => found ?? undefined),
      "the lesson at the chosen text size",
    );
  });

  expect(bottom).toBe("the frame");
});

test("local storage written in one run is read in the next run", async () => {
  const profile = newProfile();
  await withSession(profile, async (session) => {
    await loadedPage(session);
    await session.execute("localStorage.setItem('lumbrasa-window-test', 'kept')");
  });

  const kept = await withSession(profile, async (session) => {
    await loadedPage(session);
    return session.execute("return localStorage.getItem('lumbrasa-window-test')");
  });

  expect(kept).toBe("kept");
});

/** Opens the first lesson once the dictionary's lessons have replaced the built-in ones, ready for keys. */
async function openFirstLesson(session: Session): Promise<void> {
  await loadedPage(session);
  await session.navigate("lumbrasa://app/learn/");
  await pageAt(session, "lumbrasa://app/learn/");
  // The screen shows no text until the dictionary's lessons are in (five in the first level, against four
  // built-in ones): keys typed before that are not judged.
  await eventually(
    () =>
      session
        .execute<number>("return document.querySelectorAll('#learn-exercise-select option').length")
        .then((count) => (count > 0 && count !== builtinLessons.beginner.length) || undefined),
    "the dictionary's lessons",
    [session],
  );
}

test("progress recorded in one run is on the progress screen after the program is started again", async () => {
  const profile = newProfile();
  await withSession(profile, async (session) => {
    // Every first beginner exercise starts with a single-key character; the grave key types a cluster instead.
    await openFirstLesson(session);
    await session.sendKeys("#learn-exercise-select", "``");
    // Writes are batched; wait until this one has happened before the program is closed.
    await eventually(
      () => session.execute<boolean>("return localStorage.getItem('lumbrasa-progress')?.includes('\"errors\":2') === true").then((written) => written || undefined),
      "the progress to be written",
    );
  });

  const missed = await withSession(profile, async (session) => {
    await loadedPage(session);
    await session.navigate("lumbrasa://app/progress/");
    await pageAt(session, "lumbrasa://app/progress/");
    return eventually(
      () => session.execute<string | null>("return document.querySelector('[data-testid=progress-missed-keys] li')?.textContent ?? null").then((text) => text ?? undefined),
      "the missed keys",
    );
  });

  expect(missed).toContain("2 of 2 wrong");
});

/** Judged keys in the store as this program's page reads it. */
const storedPresses = (session: Session) =>
  session.execute<number>(`
    const record = JSON.parse(localStorage.getItem("lumbrasa-progress") ?? '{"keys":{}}');
    return Object.values(record.keys).reduce((sum, stats) => sum + stats.presses, 0);
  `);

test("two programs on one profile keep the keys typed in both", async () => {
  const profile = newProfile();
  // The grave key types a cluster no first exercise starts with: each press is a judged wrong key.
  const pressWrongKeys = async (session: Session, count: number, written: number) => {
    await session.sendKeys("#learn-exercise-select", "`".repeat(count));
    // Writes are batched; wait until this program has written at least its own keys.
    await eventually(() => storedPresses(session).then((presses) => presses >= written || undefined), "the keys to be written", [session]);
  };
  await withSession(profile, async (first) => {
    await openFirstLesson(first);
    await withSession(profile, async (second) => {
      await openFirstLesson(second);
      await pressWrongKeys(first, 2, 2);
      await pressWrongKeys(second, 3, 3);
      await pressWrongKeys(first, 2, 4);
    });
  });

  const kept = await withSession(profile, async (session) => {
    await loadedPage(session);
    return storedPresses(session);
  });

  expect(kept).toBe(7);
});


test.each([
  { name: "a folder that can be written", folder: (profile: string) => profile, saved: true },
  { name: "a folder that cannot be written", folder: () => "/proc", saved: false },
])("an export to $name says where it was saved or why it was not", async ({ folder, saved }) => {
  const profile = newProfile();
  const path = join(folder(profile), "exported-progress.json");
  const message = await withSession(profile, async (session) => {
    await loadedPage(session);
    await session.navigate("lumbrasa://app/progress/");
    await pageAt(session, "lumbrasa://app/progress/");
    await session.execute("[...document.querySelectorAll('button')].find((button) => button.textContent === 'Export').click()");
    await answerFileDialog("Save", path);
    return eventually(
      () => session.execute<string | null>("return document.querySelector('.progress-actions + .progress-message')?.textContent ?? null").then((text) => text ?? undefined),
      "the export's message",
      [session],
    );
  });

  if (saved) {
    expect(message).toBe(`Progress exported to ${path}.`);
    expect(JSON.parse(readFileSync(path, "utf8"))).toMatchObject({ version: 1 });
  } else {
    expect(message).toBe(`The progress could not be exported to ${path} (the file could not be written).`);
  }
});

test("in the C locale the app starts and the progress screen draws its chart", async () => {
  const profile = newProfile();
  const env: NodeJS.ProcessEnv = { ...programEnv(profile), LANG: "C", LC_ALL: "C" };
  delete env.LANGUAGE;
  const oneResult = JSON.stringify({
    version: 1,
    keys: {},
    exercises: {},
    results: [{ screen: "lesson", level: "beginner", length: 5, timeMs: 9000, netWpm: 6, grossWpm: 6.7, accuracy: 83, errors: 1, date: Date.now() }],
    daily: {},
    places: {},
  });
  const shown = await withSession(
    profile,
    async (session) => {
      await loadedPage(session);
      await session.execute("localStorage.setItem('lumbrasa-progress', arguments[0])", oneResult);
      // The page reads the store once as it starts.
      await session.navigate("lumbrasa://app/");
      await pageAt(session, "lumbrasa://app/");
      // The menus are in the page before its script runs; moving between them without a new document shows
      // the script is alive.
      await session.execute("window.startedDocument = true");
      const follow = async (href: string) => {
        await eventually(
          () => session.execute<boolean>("document.querySelector(`a.menu-card[href='${arguments[0]}']`)?.click(); return location.pathname === arguments[0]", href).then((there) => there || undefined),
          href,
        );
      };
      await follow("/learn-typing/");
      await follow("/progress/");
      await eventually(
        () => session.execute<boolean>("return document.querySelector('[data-testid=progress-chart] canvas') !== null").then((drawn) => drawn || undefined),
        "the chart",
      );
      return session.execute("return { language: navigator.language, sameDocument: window.startedDocument === true }");
    },
    env,
  );

  expect(shown).toEqual({ language: "en-US", sameDocument: true });
});

test("a theme chosen with the toggle is still in effect after the program is started again", async () => {
  const profile = newProfile();
  const readTheme = (session: Session) =>
    session.execute<string | null>("return document.documentElement.getAttribute('data-theme')");
  // The first theme the page applies is the one it decided on at start.
  const themeAfterStart = (session: Session) =>
    eventually(() => readTheme(session).then((theme) => theme ?? undefined), "the theme to be applied", [session]);
  const chosen = await withSession(profile, async (session) => {
    await loadedPage(session);
    expect(await themeAfterStart(session)).toBe("light");
    await session.execute("document.querySelector('.theme-toggle').click()");
    return eventually(
      async () => ((await readTheme(session)) === "light" ? undefined : readTheme(session)),
      "the toggle to act",
      [session],
    );
  });

  const afterRestart = await withSession(profile, async (session) => {
    await loadedPage(session);
    return themeAfterStart(session);
  });

  expect(chosen).toBe("dark");
  expect(afterRestart).toBe("dark");
});


test("closing the window as a window manager does ends the process with status 0", async () => {
  const screenshot = join(screenshotDir, "window-before-close.png");
  mkdirSync(screenshotDir, { recursive: true });
  // An argument the program does not know is ignored.
  const started = startProgram(programEnv(newProfile()), ["--unknown-argument"]);

  await windowOf(started);
  // An empty window has one or two colours, a painted page thousands; wait until the count settles,
  // so the pictures are in as well.
  let colours = 0;
  await eventually(
    async () => {
      await run("import", ["-display", xServer.display, "-window", "root", screenshot]);
      const previous = colours;
      colours = Number((await run("identify", ["-format", "%k", screenshot])).stdout);
      return colours > 100 && colours === previous ? true : undefined;
    },
    "the page to paint",
    [started, xServer],
  );
  const description = (await probeWindow(started, "describe")).stdout.trim();
  await probeWindow(started, "close");
  const { code, signal } = await unlessEnded(started.ended, "the program to exit", [xServer]);

  expect(description).toBe("800x600 Lumbrasa Typing Tutor");
  expect({ code, signal }).toEqual({ code: 0, signal: null });
});

test.each([
  { display: null, reason: "cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set" },
  { display: ":4242", reason: 'cannot open the X display ":4242"' },
])("with the display $display unavailable the program stops with status 101 and says why", async ({ display, reason }) => {
  const { ended } = startProgram(programEnv(newProfile(), display));

  expect(await ended).toEqual({ code: 101, signal: null, stderr: `error while running the application: ${reason}\n` });
});

test("a profile folder that cannot be used is reported once and the program goes on", async () => {
  const profile = newProfile();
  const folder = join(profile, "org.lumbrasa.typingtutor");
  writeFileSync(folder, "a file where the profile folder belongs");
  const started = startProgram(programEnv(profile));

  await windowOf(started);
  await eventually(async () => (started.stderr().includes("\n") ? true : undefined), "the report", [started]);
  await probeWindow(started, "close");

  expect(await unlessEnded(started.ended, "the program to exit", [xServer])).toEqual({
    code: 0,
    signal: null,
    stderr: `lumbrasa: the profile folder ${folder} cannot be used (Not a directory); the theme will not be kept\n`,
  });
});
