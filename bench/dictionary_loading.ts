// Dictionary loading on the lesson screen with a full-size dictionary, in Chromium: from the end of the
// dictionary response to the derived catalogue in the exercise list (reading the body, parse, derivation
// and the redraw of the list), beside JSON.parse alone on the same bytes in the same page. Medians of 5
// visits. The body is answered by the test browser's request interception, whose own transfer time is
// printed apart: it is the harness's cost, not the tutor's.
import { makeDictionaryFixture } from "../scripts/make-dictionary-fixture.ts";
import { serialiseDictionary } from "../ui/dictionary/dictionaryFileFormat.ts";
import { deriveLessonSet } from "../ui/lessons/lessonCatalogue.ts";
import { startApp } from "../e2e/harness.ts";
import { percentile } from "./percentile.ts";

const visits = 5;
const entries = makeDictionaryFixture();
const body = serialiseDictionary(entries);
const beginnerCount = deriveLessonSet(entries).beginner.length;

const app = await startApp();
try {
  const transferTimes: number[] = [];
  const loadTimes: number[] = [];
  const parseTimes: number[] = [];
  for (let visit = 0; visit < visits; visit++) {
    const page = await app.newPage();
    await page.route("**/englishtopwo.json", (route) =>
      route.fulfill({ status: 200, contentType: "application/json", body }),
    );
    await page.addInitScript((expectedOptions) => {
      // Notes when the exercise list first shows the derived beginner level.
      new MutationObserver((_, observer) => {
        if (document.querySelectorAll("#learn-exercise-select option").length !== expectedOptions) return;
        Object.assign(window, { catalogueShownAt: performance.now() });
        observer.disconnect();
      }).observe(document, { subtree: true, childList: true });
    }, beginnerCount);
    await page.goto("/learn/");
    await page.waitForFunction(() => "catalogueShownAt" in window);
    const { transfer, load } = await page.evaluate(() => {
      const [request] = performance
        .getEntriesByType("resource")
        .filter((entry): entry is PerformanceResourceTiming => entry.name.endsWith("/englishtopwo.json"));
      const shownAt = (window as unknown as { catalogueShownAt: number }).catalogueShownAt;
      return { transfer: request!.responseEnd - request!.startTime, load: shownAt - request!.responseEnd };
    });
    transferTimes.push(transfer);
    loadTimes.push(load);
    parseTimes.push(
      await page.evaluate(async () => {
        const text = await (await fetch("/englishtopwo.json")).text();
        const start = performance.now();
        JSON.parse(text);
        return performance.now() - start;
      }),
    );
  }
  const median = (samples: number[]) => percentile([...samples].sort((a, b) => a - b), 50);
  const load = median(loadTimes);
  const parse = median(parseTimes);
  console.log(
    `dictionary of ${entries.length} records (${body.length} characters): response to derived catalogue shown ` +
      `${load.toFixed(1)} ms, JSON.parse alone ${parse.toFixed(1)} ms, ratio ${(load / parse).toFixed(1)} ` +
      `(request interception transfer ${median(transferTimes).toFixed(1)} ms)`,
  );
} finally {
  await app.close();
}
