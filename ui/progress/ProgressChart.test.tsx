// @vitest-environment jsdom
import { cleanup, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, expect, it, vi } from "vitest";
import { emptyProgress, type ProgressRecord } from "./progressRecord.ts";

const record: ProgressRecord = {
  ...emptyProgress(),
  results: [{ screen: "lesson", level: "beginner", length: 5, timeMs: 9000, netWpm: 6, grossWpm: 6.7, accuracy: 83, errors: 1, date: Date.UTC(2026, 11, 14) }],
};
// What the library threw in a web view whose navigator.language was "C".
const localeFault = () => new RangeError("Incorrect locale information provided");

beforeEach(() => {
  vi.resetModules();
  // jsdom lays nothing out; the chart draws only into an area with a width.
  Object.defineProperty(HTMLElement.prototype, "clientWidth", { configurable: true, get: () => 600 });
});
afterEach(() => {
  cleanup();
  vi.doUnmock("uplot");
  Reflect.deleteProperty(HTMLElement.prototype, "clientWidth");
});

it.each([
  ["cannot be loaded", () => { throw localeFault(); }],
  ["cannot draw", () => ({ default: class { constructor() { throw localeFault(); } } })],
])("a chart library that %s leaves a message where the chart goes and the screen chooser working", async (_, library) => {
  vi.doMock("uplot", library);
  const { ProgressChart } = await import("./ProgressChart.tsx");

  render(<ProgressChart record={record} />);

  const chart = screen.getByTestId("progress-chart");
  await vi.waitFor(() => expect(chart.textContent).toBe("The chart cannot be shown here."));
  expect(screen.getByRole<HTMLSelectElement>("combobox", { name: "Screen" }).value).toBe("lesson");
});

const carDay = { results: 2, timeMs: 60000, chars: 100, errors: 3, keys: 103, bestNetWpm: 12 };
it.each<[string, ProgressRecord, string]>([
  ["nothing yet", emptyProgress(), "lesson"],
  ["a recent result of practice", { ...emptyProgress(), results: [{ ...record.results[0]!, screen: "practice" }] }, "practice"],
  ["only a day's total of the racing game", { ...emptyProgress(), daily: { "2026-12-01": { car: carDay } } }, "car"],
])("the chart opens at the first screen with something to draw: %s", async (_, shown, screenName) => {
  vi.doMock("uplot", () => ({ default: class { destroy() {} } }));
  const { ProgressChart } = await import("./ProgressChart.tsx");

  render(<ProgressChart record={shown} />);

  expect(screen.getByRole<HTMLSelectElement>("combobox", { name: "Screen" }).value).toBe(screenName);
});
