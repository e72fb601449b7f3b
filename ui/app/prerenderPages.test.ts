import { expect, it } from "vitest";
import { prerenderedPages } from "./prerenderPages.ts";
import { pagePaths } from "./routes.tsx";

it("writes one document per page at its directory path and the not-found document three times", () => {
  const files = prerenderedPages(pagePaths).flatMap((page) => page.files.map((file) => `${file} ${page.title}`));

  expect(files).toEqual([
    "index.html Lumbrasa Typing Tutor",
    "learn-typing/index.html Lumbrasa Typing Tutor",
    "learn/index.html Lumbrasa Typing Tutor",
    "dictionary/learn/index.html Lumbrasa Typing Tutor",
    "progress/index.html Lumbrasa Typing Tutor",
    "my-texts/index.html Lumbrasa Typing Tutor",
    "game/index.html Lumbrasa Typing Tutor",
    "game/normal/index.html Lumbrasa Typing Tutor",
    "game/fruit-ninja/index.html Lumbrasa Typing Tutor",
    "game/dictionary/index.html Lumbrasa Typing Tutor",
    "game/car/index.html Lumbrasa Typing Tutor",
    "game/bird/index.html Lumbrasa Typing Tutor",
    "game/underwater/index.html Lumbrasa Typing Tutor",
    "404.html 404: This page could not be found.",
    "404/index.html 404: This page could not be found.",
    "_not-found/index.html 404: This page could not be found.",
  ]);
});
