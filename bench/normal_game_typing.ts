// Key press to committed DOM in the normal typing game on the longest built-in text (the dictionary is
// made unavailable, so the built-in texts serve). Each sample runs from the key-down event reaching the
// window to the mutation of the target text. Median and 95th percentile of alternating correct keys and
// Backspace presses.
import { startApp } from "../e2e/harness.ts";
import { normalGameTexts } from "../ui/dictionary/builtinTexts.ts";
import { keyAndBackspaceFigures, keyValueTyping } from "./keyToDom.ts";

const pressCount = 400;
const longest = normalGameTexts.reduce((best, text) => (text.length > best.length ? text : best));
const firstCharacter = Array.from(longest)[0]!;
const firstKey = keyValueTyping(firstCharacter);

const app = await startApp();
try {
  const page = await app.newPage();
  await page.route("**/englishtopwo.json", (route) => route.fulfill({ status: 404, body: "" }));
  await page.goto("/game/normal/");
  // Each press of the round button draws a text at random; press until the longest comes up.
  const target = page.getByTestId("normal-target");
  for (let attempt = 0; (await target.textContent().catch(() => null)) !== longest; attempt++) {
    if (attempt > 200) throw new Error("the longest built-in text never came up");
    await page.locator(".normal-game-action").click();
    await target.waitFor();
  }
  const figures = await keyAndBackspaceFigures(page, "[data-testid=normal-target]", firstKey, pressCount);
  console.log(`normal game key press to committed DOM: ${figures.presses} presses, text of ${longest.length} code units: ${figures.summary}`);
} finally {
  await app.close();
}
