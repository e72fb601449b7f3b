// Dictionary loading on the lesson screen in the real program under Xvfb, timed inside the page from the
// screen's own fetch call: the screen's first paint (which the parse waits for), the response, the body
// parsed by response.json(), and the exercise list redrawn from it; beside JSON.parse of the same text in
// the same page, and beside the bare web view handing over the same file through its custom scheme and
// parsing it (fetch call to response.json() done), which is the least any page takes to have that file in
// hand. Each visit comes from the lesson menu, as a learner's would. The program is the product built with
// the made-up dictionary of full size that the Chromium benchmark loads (scripts/make-dictionary-fixture.ts),
// since the shipped sample is too small to time.
import type { Session } from "../e2e-window/webDriver.ts";
import { median } from "./percentile.ts";
import {
  bare,
  firstContentfulPaintEpoch,
  fixtureDictionaryFile,
  fixtureDictionaryProduct,
  loadNote,
  runCount,
  startWindowBench,
  waitFor,
  waitForClient,
  type WindowBench,
} from "./windowPrograms.ts";

const visits = runCount(7);

interface VisitClock {
  calledAt: number;
  /** The end of the first frame after the call: a frame's callbacks run first, a task they queue after. */
  paintedAt: number;
  respondedAt: number;
  parsedAt: number;
  shownAt: number;
}

// Wraps fetch and Response.json once per document, and times the next load of the dictionary.
const installClock = `
  const clock = { calledAt: 0, paintedAt: 0, respondedAt: 0, parsedAt: 0, shownAt: 0 };
  window.dictionaryClock = clock;
  const originalFetch = window.fetch;
  window.fetch = function (input, init) {
    const timed = String(input).endsWith("/englishtopwo.json") && clock.calledAt === 0;
    if (timed) {
      clock.calledAt = performance.now();
      requestAnimationFrame(() => setTimeout(() => (clock.paintedAt = performance.now())));
    }
    const answer = originalFetch.call(this, input, init);
    if (timed) answer.then(() => (clock.respondedAt = performance.now()));
    return answer;
  };
  const json = Response.prototype.json;
  Response.prototype.json = async function () {
    const parsed = await json.call(this);
    if (this.url.endsWith("/englishtopwo.json") && clock.parsedAt === 0) clock.parsedAt = performance.now();
    return parsed;
  };
  new MutationObserver((records) => {
    if (clock.parsedAt === 0 || clock.shownAt !== 0) return;
    if (records.some((record) => record.target instanceof Element && record.target.closest("#learn-exercise-select")))
      clock.shownAt = performance.now();
  }).observe(document, { subtree: true, childList: true, characterData: true });`;

interface ProductVisit {
  painted: number;
  response: number;
  parsed: number;
  shown: number | null;
}

async function visitLesson(session: Session): Promise<ProductVisit> {
  await session.execute(`
    Object.assign(window.dictionaryClock, { calledAt: 0, paintedAt: 0, respondedAt: 0, parsedAt: 0, shownAt: 0 });
    document.querySelector('a[href="/learn/"]').click();`);
  const clock = await waitFor<VisitClock>(session, "const clock = window.dictionaryClock; return clock.parsedAt > 0 ? clock : null;", "the dictionary");
  // A dictionary that gives the same list as before changes nothing; half a second settles that.
  await new Promise((resolve) => setTimeout(resolve, 500));
  const { shownAt } = await session.execute<VisitClock>("return window.dictionaryClock;");
  await session.execute(`document.querySelector(".back-button").click();`);
  await waitFor(session, `return document.querySelector('a[href="/learn/"]') ? true : null;`, "the lesson menu");
  return {
    painted: clock.paintedAt - clock.calledAt,
    response: clock.respondedAt - clock.calledAt,
    parsed: clock.parsedAt - clock.calledAt,
    shown: shownAt > 0 ? shownAt - clock.calledAt : null,
  };
}

interface BodyTimes {
  response: number;
  text: number;
  parse: number;
  json: number;
  /** From the second fetch call to its response.json() done. */
  parsed: number;
  length: number;
}

// Fetches `url` twice: once read as text and parsed with JSON.parse, once read with response.json().
const timeBody = (url: string) => `return (async () => {
  const start = performance.now();
  const response = await fetch(${JSON.stringify(url)});
  const responded = performance.now();
  const text = await response.text();
  const read = performance.now();
  JSON.parse(text);
  const parsed = performance.now();
  const againStart = performance.now();
  const again = await fetch(${JSON.stringify(url)});
  const jsonStart = performance.now();
  await again.json();
  const end = performance.now();
  return { response: responded - start, text: read - start, parse: parsed - read, json: end - jsonStart, parsed: end - againStart, length: text.length };
})();`;

async function productFigures(bench: WindowBench): Promise<{ visits: ProductVisit[]; bodies: BodyTimes[] }> {
  const running = await bench.start(fixtureDictionaryProduct);
  try {
    const { session } = running;
    await session.navigate("lumbrasa://app/learn-typing/");
    await firstContentfulPaintEpoch(session, "lumbrasa://app/learn-typing/");
    await waitForClient(session);
    // Before the clock goes in, so that these fetches are the page's own, as the bare web view's are.
    const bodies: BodyTimes[] = [];
    for (let run = 0; run < visits; run++) bodies.push(await session.execute<BodyTimes>(timeBody("/englishtopwo.json")));
    await session.execute(installClock);
    await visitLesson(session);
    const measured: ProductVisit[] = [];
    for (let visit = 0; visit < visits; visit++) measured.push(await visitLesson(session));
    return { visits: measured, bodies };
  } finally {
    await running.end();
  }
}

async function bareFigures(bench: WindowBench): Promise<BodyTimes[]> {
  const running = await bench.start({ ...bare, env: { LUMBRASA_BARE_DICTIONARY: fixtureDictionaryFile } });
  try {
    await firstContentfulPaintEpoch(running.session, bare.home);
    const bodies: BodyTimes[] = [];
    for (let run = 0; run < visits; run++) bodies.push(await running.session.execute<BodyTimes>(timeBody("/dictionary.json")));
    return bodies;
  } finally {
    await running.end();
  }
}

const ms = (values: readonly number[]) => `${median(values).toFixed(1)} ms`;

const bench = await startWindowBench();
try {
  const { visits: measured, bodies } = await productFigures(bench);
  const length = bodies[0]!.length;
  const bareBodies = await bareFigures(bench);
  if (bareBodies[0]!.length !== length)
    throw new Error(`the bare web view read ${bareBodies[0]!.length} characters of ${fixtureDictionaryFile}, the product ${length}`);
  const parse = median(bodies.map((body) => body.parse));
  const shown = measured.flatMap((visit) => (visit.shown === null ? [] : [visit.shown]));
  console.log(
    `dictionary in the real window (${length} characters), median of ${visits} lesson visits from the fetch call: ` +
      `screen painted ${ms(measured.map((visit) => visit.painted))}, response ${ms(measured.map((visit) => visit.response))}, parsed ${ms(measured.map((visit) => visit.parsed))}, ` +
      `list shown ${shown.length > 0 ? ms(shown) : "(the list did not change)"}; JSON.parse of the same text ${parse.toFixed(1)} ms; ` +
      `parsed / JSON.parse ${(median(measured.map((visit) => visit.parsed)) / parse).toFixed(1)}x` +
      (shown.length > 0 ? `, shown / JSON.parse ${(median(shown) / parse).toFixed(1)}x` : ""),
  );
  console.log(
    `the same body from the custom scheme to the page, fetch call to text read, median of ${visits}: ` +
      `product ${ms(bodies.map((body) => body.text))} (response.json() ${ms(bodies.map((body) => body.json))}), ` +
      `bare web view ${ms(bareBodies.map((body) => body.text))} (response.json() ${ms(bareBodies.map((body) => body.json))})`,
  );
  const bareParsed = median(bareBodies.map((body) => body.parsed));
  console.log(
    `dictionary on opening the lesson against the bare web view's fetch call to parsed (${bareParsed.toFixed(1)} ms, idle page): ` +
      `product parsed ${(median(measured.map((visit) => visit.parsed)) / bareParsed).toFixed(2)}x, ` +
      `list shown ${shown.length > 0 ? `${(median(shown) / bareParsed).toFixed(2)}x` : "(the list did not change)"} ` +
      `(goal: shown within 1.5x; ${loadNote()})`,
  );
} finally {
  await bench.stop();
}
