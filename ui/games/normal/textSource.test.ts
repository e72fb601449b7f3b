import { expect, it } from "vitest";
import { textSourceOf } from "./textSource.ts";

it.each([
  { stored: "mine", source: "mine" },
  { stored: "builtin", source: "builtin" },
  { stored: null, source: "builtin" },
  { stored: "MINE", source: "builtin" },
  { stored: '"mine"', source: "builtin" },
])("reads the stored choice $stored as $source", ({ stored, source }) => {
  expect(textSourceOf(stored)).toBe(source);
});
