// @vitest-environment jsdom
import { cleanup, render, waitFor } from "@testing-library/react";
import { afterEach, expect, it } from "vitest";
import { LessonProgressPanel } from "./LessonProgressPanel.tsx";

afterEach(cleanup);

const shown = (container: HTMLElement) => ({
  badge: container.querySelector(".lesson-progress-badge")?.textContent,
  fill: container.querySelector<HTMLElement>(".lesson-progress-fill")?.style.width,
  done: container.querySelector(".lesson-progress-done") !== null,
});

it("follows the typed text a frame later, to the last progress and completion", async () => {
  const { container, rerender } = render(<LessonProgressPanel percent={40} completed={false} />);
  expect(shown(container)).toEqual({ badge: "40%", fill: "40%", done: false });

  rerender(<LessonProgressPanel percent={100} completed={true} />);

  expect(shown(container)).toEqual({ badge: "40%", fill: "40%", done: false });
  await waitFor(() => expect(shown(container)).toEqual({ badge: "100%", fill: "100%", done: true }));
});
