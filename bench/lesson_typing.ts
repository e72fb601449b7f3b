// Key press to committed DOM on the lesson screen with a full-size dictionary: the intermediate level's
// exercise list holds over a thousand options and the longest exercise of the level is typed; then the same
// text as one of 200 texts of the learner's own, on the My texts level. Each sample runs from the key-down
// event reaching the window to the mutation of the exercise text. Median and 95th percentile of alternating
// correct keys and Backspace presses.
import type { Page } from "playwright-core";
import { makeDictionaryFixture } from "../scripts/make-dictionary-fixture.ts";
import { deriveLessonSet } from "../ui/lessons/lessonCatalogue.ts";
import { startApp } from "../e2e/harness.ts";
import { storeLearnerTexts } from "../e2e/learnerTexts.ts";
import { answerDictionary } from "../e2e/typing.ts";
import { keyAndBackspaceFigures, keyValueTyping } from "./keyToDom.ts";

const pressCount = 400;
const entries = makeDictionaryFixture();
const lessons = deriveLessonSet(entries);
const exercises = lessons.intermediate;
const longest = exercises.reduce((best, text, index) => (text.length > exercises[best]!.length ? index : best), 0);
const firstCharacter = Array.from(exercises[longest]!)[0]!;
const firstKey = keyValueTyping(firstCharacter);
const learnerTextCount = 200;
// The typed one is the oldest, so the last of the level.
const learnerTexts = Array.from({ length: learnerTextCount }, (_, index) => ({
  id: `text-${index}`,
  title: `Text ${index + 1}`,
  text: index === 0 ? exercises[longest]! : `${exercises[longest]!} ${index}`,
  addedAt: 1000 + index,
}));

async function measureKeys(page: Page, what: string): Promise<void> {
  const figures = await keyAndBackspaceFigures(page, "[data-testid=exercise-text]", firstKey, pressCount);
  console.log(`${what}: ${figures.presses} presses, exercise of ${exercises[longest]!.length} code units: ${figures.summary}`);
}

const app = await startApp();
try {
  const page = await app.newPage();
  await answerDictionary(page, { body: entries });
  await page.goto("/learn/");
  const exerciseListHolds = (count: number) =>
    page.waitForFunction((options) => document.querySelectorAll("#learn-exercise-select option").length === options, count);
  // The derived catalogue restarts the level when it arrives, so choose only after it has.
  await exerciseListHolds(lessons.beginner.length);
  await page.selectOption("#learn-level-select", "intermediate");
  await exerciseListHolds(exercises.length);
  await page.selectOption("#learn-exercise-select", String(longest));
  await measureKeys(page, `lesson key press to committed DOM, built-in level of ${exercises.length} exercises`);

  const own = await app.newPage();
  await storeLearnerTexts(own, learnerTexts);
  await answerDictionary(own, { body: entries });
  await own.goto("/learn/");
  await own.waitForFunction(() => document.querySelectorAll("#learn-exercise-select option").length > 0);
  await own.selectOption("#learn-level-select", "mytexts");
  await own.waitForFunction((count) => document.querySelectorAll("#learn-exercise-select option").length === count, learnerTextCount);
  await own.selectOption("#learn-exercise-select", String(learnerTextCount - 1));
  await measureKeys(own, `lesson key press to committed DOM, a text of the learner's own among ${learnerTextCount}`);
} finally {
  await app.close();
}
