import { readFile } from "node:fs/promises";
import { resolve } from "node:path";
import { afterAll, beforeAll, expect, test } from "vitest";
import { startApp, type App } from "./harness.ts";

let app: App;
beforeAll(async () => {
  app = await startApp();
});
afterAll(() => app.close());

test("the home page loads with its Karen font answered as a TrueType font", async () => {
  const page = await app.newPage();
  const fontTypes: string[] = [];
  page.on("response", (response) => {
    if (response.url().endsWith(".ttf")) fontTypes.push(response.headers()["content-type"] ?? "");
  });

  const response = await page.goto("/");
  const fontLoaded = await page.evaluate(async () => {
    const faces = await document.fonts.load("16px lumbrasaFont", "\u1000");
    return faces.some((face) => face.family.replace(/"/g, "") === "lumbrasaFont" && face.status === "loaded");
  });

  expect(response?.status()).toBe(200);
  expect(await page.title()).toBe("Lumbrasa Typing Tutor");
  expect(fontLoaded).toBe(true);
  expect(fontTypes.length).toBeGreaterThan(0);
  expect(new Set(fontTypes)).toEqual(new Set(["application/font-sfnt"]));
});

test("the dictionary served is the one this build folder was configured with", async () => {
  const cache = await readFile(resolve(app.buildDir, "CMakeCache.txt"), "utf8");
  const dictionary = /^LUMBRASA_DICTIONARY:FILEPATH=(.*)$/m.exec(cache)?.[1];
  const page = await app.newPage();

  const response = await page.request.get("/englishtopwo.json");

  expect(dictionary).toBeDefined();
  expect(Buffer.from(await response.body()).equals(await readFile(dictionary!))).toBe(true);
});

test("a deep route path without a stored file is answered with the home document", async () => {
  const page = await app.newPage();
  const response = await page.request.get("/no/such/place/");

  expect(response.status()).toBe(200);
  expect(response.headers()["content-type"]).toBe("text/html");
  expect(await response.text()).toContain("<title>Lumbrasa Typing Tutor</title>");
});
