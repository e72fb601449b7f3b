// Start-up of the real program under Xvfb beside a bare WebKitGTK program showing a trivial page from a
// custom scheme: from the request that spawns each program to its first contentful paint, runs interleaved
// (product, bare, product, ...) so that load on the machine falls on both alike.
//
// WebKitWebDriver spawns the program ("--automation") when the session is requested; the clock starts just
// before that request. The page reports its first contentful paint through the Paint Timing API as
// performance.timeOrigin + startTime, on the same wall clock. One unmeasured run of each first creates the
// profile and warms the disk cache, as for a user who has started the program before. The figure is the
// ratio of the medians: a single round's ratio swings far with the load of that moment.
import { median } from "./percentile.ts";
import {
  bare,
  firstContentfulPaintEpoch,
  loadNote,
  products,
  runCount,
  startWindowBench,
  type WindowBench,
  type WindowProgram,
} from "./windowPrograms.ts";

const rounds = runCount(10);

async function startUpMilliseconds(bench: WindowBench, program: WindowProgram): Promise<number> {
  const running = await bench.start(program);
  try {
    return (await firstContentfulPaintEpoch(running.session, program.home)) - running.spawnedAt;
  } finally {
    await running.end();
  }
}

const bench = await startWindowBench();
try {
  const programs = [...products, bare];
  for (const program of programs) await startUpMilliseconds(bench, program);
  const runs = new Map<WindowProgram, number[]>(programs.map((program) => [program, []]));
  for (let round = 0; round < rounds; round++) {
    for (const program of programs) runs.get(program)!.push(await startUpMilliseconds(bench, program));
  }
  const bareRuns = runs.get(bare)!;
  for (const program of programs) {
    const own = runs.get(program)!;
    console.log(`window start-up to first contentful paint, ${program.name} runs (ms): ${own.map((ms) => ms.toFixed(0)).join(", ")}`);
  }
  for (const program of products) {
    const own = runs.get(program)!;
    console.log(
      `window start-up to first contentful paint, ${rounds} interleaved rounds: ${program.name} median ${median(own).toFixed(0)} ms, ` +
        `bare web view median ${median(bareRuns).toFixed(0)} ms, ratio of the medians ${(median(own) / median(bareRuns)).toFixed(2)}x ` +
        `(goal 1.10x; ${loadNote()})`,
    );
  }
} finally {
  await bench.stop();
}
