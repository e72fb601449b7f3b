// Dictionary loading on the lesson screen with a full-size dictionary, in Chromium: the time a visit of
// the screen spends after its response.json() has parsed the body (every record read, the catalogue
// derived, the exercise list redrawn), beside JSON.parse alone on the same bytes in the same page; the
// ratio is (JSON.parse + that time) / JSON.parse. The first visit loads the page; the medians are over the
// visits after it, each reached through the lesson menu as a learner would. The body is answered by the
// test browser's request interception, whose slow hand-over of the body is the harness's cost, not the
// tutor's, and is left out.
import { makeDictionaryFixture } from "../scripts/make-dictionary-fixture.ts";
import { serialiseDictionary } from "../ui/dictionary/dictionaryFileFormat.ts";
import { deriveLessonSet } from "../ui/lessons/lessonCatalogue.ts";
import { startApp } from "../e2e/harness.ts";
import { median } from "./percentile.ts";

const measuredVisits = 7;
const entries = makeDictionaryFixture();
const body = serialiseDictionary(entries);
const beginnerCount = deriveLessonSet(entries).beginner.length;

interface VisitClock {
  bodyParsedAt: number;
  catalogueShownAt: number;
}

const app = await startApp();
try {
  const page = await app.newPage();
  await page.route("**/englishtopwo.json", (route) =>
    route.fulfill({ status: 200, contentType: "application/json", body }),
  );
  await page.addInitScript((expectedOptions) => {
    const clock: VisitClock = { bodyParsedAt: 0, catalogueShownAt: 0 };
    Object.assign(window, { visitClock: clock });
    const json = Response.prototype.json;
    Response.prototype.json = async function (this: Response) {
      const parsed: unknown = await json.call(this);
      clock.bodyParsedAt = performance.now();
      return parsed;
    };
    new MutationObserver(() => {
      const shown = document.querySelectorAll("#learn-exercise-select option").length === expectedOptions;
      if (shown && clock.catalogueShownAt === 0) clock.catalogueShownAt = performance.now();
    }).observe(document, { subtree: true, childList: true });
  }, beginnerCount);

  const visitTime = async () => {
    await page.waitForFunction(() => (window as unknown as { visitClock: VisitClock }).visitClock.catalogueShownAt > 0);
    return page.evaluate(() => {
      const clock = (window as unknown as { visitClock: VisitClock }).visitClock;
      const time = clock.catalogueShownAt - clock.bodyParsedAt;
      clock.catalogueShownAt = 0;
      return time;
    });
  };

  await page.goto("/learn/");
  await visitTime();
  const afterParseTimes: number[] = [];
  for (let visit = 0; visit < measuredVisits; visit++) {
    await page.click(".back-button");
    await page.click('a[href="/learn/"]');
    afterParseTimes.push(await visitTime());
  }
  const parseTimes: number[] = [];
  for (let run = 0; run < measuredVisits; run++) {
    parseTimes.push(
      await page.evaluate(async () => {
        const text = await (await fetch("/englishtopwo.json")).text();
        const start = performance.now();
        JSON.parse(text);
        return performance.now() - start;
      }),
    );
  }

  const afterParse = median(afterParseTimes);
  const parse = median(parseTimes);
  console.log(
    `dictionary of ${entries.length} records (${body.length} characters): JSON.parse alone ${parse.toFixed(1)} ms, ` +
      `reading, derivation and redraw after the parse ${afterParse.toFixed(1)} ms, ratio ` +
      `${((parse + afterParse) / parse).toFixed(1)}`,
  );
} finally {
  await app.close();
}
