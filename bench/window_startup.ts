// Start-up time of the native program: from the request that spawns it to the first contentful paint
// of the home page, median of 5 runs under Xvfb.
//
// WebKitWebDriver spawns the program ("--automation") when the session is requested; the clock starts
// just before that request. The page reports its first contentful paint through the Paint Timing API as
// performance.timeOrigin + startTime, on the same wall clock. The program loads its home page by itself
// at start, so the driver only reads the figure afterwards. One unmeasured run first creates the profile
// and warms the disk cache, as for a user who has started the program before.
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { startWebDriver, type Session } from "../e2e-window/webDriver.ts";
import { startXvfb } from "../e2e-window/xvfb.ts";
import { median } from "./percentile.ts";

const program = process.env.LUMBRASA_PROGRAM ?? "build/host/app/lumbrasa";
const measuredRuns = 5;

async function firstContentfulPaintEpoch(session: Session): Promise<number> {
  for (let attempt = 0; attempt < 300; attempt++) {
    const paint = await session.execute<number | null>(`
      const [entry] = performance.getEntriesByName("first-contentful-paint");
      return location.href === "lumbrasa://app/" && entry ? performance.timeOrigin + entry.startTime : null;
    `);
    if (paint !== null) return paint;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error("the home page never painted");
}

async function startUpMilliseconds(env: NodeJS.ProcessEnv): Promise<number> {
  const driver = await startWebDriver(program, env);
  try {
    const spawnedAt = performance.timeOrigin + performance.now();
    const session = await driver.newSession();
    try {
      return (await firstContentfulPaintEpoch(session)) - spawnedAt;
    } finally {
      await session.end();
    }
  } finally {
    await driver.stop();
  }
}

const xServer = await startXvfb();
const profile = mkdtempSync(join(tmpdir(), "lumbrasa-bench-"));
try {
  const env: NodeJS.ProcessEnv = { ...process.env, DISPLAY: xServer.display, XDG_DATA_HOME: profile };
  delete env.WAYLAND_DISPLAY;
  await startUpMilliseconds(env);
  const runs: number[] = [];
  for (let run = 0; run < measuredRuns; run++) runs.push(await startUpMilliseconds(env));
  console.log(`window start-up to first contentful paint, runs (ms): ${runs.map((ms) => ms.toFixed(0)).join(", ")}`);
  console.log(`window start-up to first contentful paint, median of ${measuredRuns}: ${median(runs).toFixed(0)} ms`);
} finally {
  await xServer.stop();
  rmSync(profile, { recursive: true, force: true });
}
