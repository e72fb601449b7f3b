import { afterAll, beforeAll, expect, test } from "vitest";
import { entriesWithMeanings } from "../ui/dictionary/testEntries.ts";
import { startApp, type App } from "./harness.ts";
import { answerDictionary, pressWithCapsLock } from "./typing.ts";

let app: App;
beforeAll(async () => {
  app = await startApp();
});
afterAll(() => app.close());

const records = entriesWithMeanings("\u1000\u1001", "\u1001\u1000", "\u1000 \u1001\u1000", "\u1000");

test.each([
  { screen: "lesson", path: "/learn/", start: undefined },
  { screen: "practice", path: "/dictionary/learn/", start: undefined },
  { screen: "normal game", path: "/game/normal/", start: "Start Game" },
  { screen: "fruit game", path: "/game/fruit-ninja/", start: "Start Game" },
  { screen: "dictionary game", path: "/game/dictionary/", start: "Start Game" },
  { screen: "car game", path: "/game/car/", start: "Start Race" },
  { screen: "bird game", path: "/game/bird/", start: "Start Bird Typing" },
  { screen: "underwater game", path: "/game/underwater/", start: "Start Sea Animal Typing" },
])("the $screen says while Caps Lock is on, near the text, and not once it is off", async ({ path, start }) => {
  const page = await app.newPage();
  await answerDictionary(page, { body: records });
  await page.goto(path);
  if (start !== undefined) await page.getByRole("button", { name: start, exact: true }).click();
  const notice = page.getByTestId("caps-lock-notice");

  // Until the typing place is up, a key may land on a menu; keep telling until the notice shows.
  await expect
    .poll(async () => {
      await pressWithCapsLock(page, "CapsLock", true);
      return notice.isVisible();
    })
    .toBe(true);
  const box = (await notice.boundingBox())!;
  const viewport = page.viewportSize()!;
  expect(box.x >= 0 && box.y >= 0 && box.x + box.width <= viewport.width && box.y + box.height <= viewport.height).toBe(true);

  await pressWithCapsLock(page, "CapsLock", false);
  await expect.poll(() => notice.count()).toBe(0);
});
