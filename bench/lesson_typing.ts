// Key press to committed DOM on the lesson screen with a full-size dictionary: the intermediate level's
// exercise list holds over a thousand options and the longest exercise of the level is typed. Each sample
// runs from the key-down event reaching the window to the mutation of the exercise text. Median and 95th
// percentile of alternating correct keys and Backspace presses.
import { makeDictionaryFixture } from "../scripts/make-dictionary-fixture.ts";
import { serialiseDictionary } from "../ui/dictionary/dictionaryFileFormat.ts";
import { deriveLessonSet } from "../ui/lessons/lessonCatalogue.ts";
import { startApp } from "../e2e/harness.ts";
import { keyToDomSamples, keyValueTyping, watchKeyToDom } from "./keyToDom.ts";
import { percentile } from "./percentile.ts";

const pressCount = 400;
const entries = makeDictionaryFixture();
const lessons = deriveLessonSet(entries);
const exercises = lessons.intermediate;
const longest = exercises.reduce((best, text, index) => (text.length > exercises[best]!.length ? index : best), 0);
const firstCharacter = Array.from(exercises[longest]!)[0]!;
const firstKey = keyValueTyping(firstCharacter);

const app = await startApp();
try {
  const page = await app.newPage();
  await page.route("**/englishtopwo.json", (route) =>
    route.fulfill({ status: 200, contentType: "application/json", body: serialiseDictionary(entries) }),
  );
  await page.goto("/learn/");
  const exerciseListHolds = (count: number) =>
    page.waitForFunction((options) => document.querySelectorAll("#learn-exercise-select option").length === options, count);
  // The derived catalogue restarts the level when it arrives, so choose only after it has.
  await exerciseListHolds(lessons.beginner.length);
  await page.selectOption("#learn-level-select", "intermediate");
  await exerciseListHolds(exercises.length);
  await page.selectOption("#learn-exercise-select", String(longest));
  await watchKeyToDom(page, "[data-testid=exercise-text]");

  for (let press = 0; press < pressCount; press += 2) {
    await page.keyboard.press(firstKey);
    await page.keyboard.press("Backspace");
  }
  const samples = await keyToDomSamples(page);
  const sorted = [...samples].sort((a, b) => a - b);
  console.log(
    `lesson key press to committed DOM: ${samples.length} presses, exercise list of ${exercises.length} options, ` +
      `exercise of ${exercises[longest]!.length} code units: median ${percentile(sorted, 50).toFixed(3)} ms, ` +
      `95th percentile ${percentile(sorted, 95).toFixed(3)} ms`,
  );
} finally {
  await app.close();
}
