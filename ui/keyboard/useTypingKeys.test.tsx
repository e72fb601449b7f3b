// @vitest-environment jsdom
import { fireEvent, renderHook } from "@testing-library/react";
import type { ReactNode } from "react";
import { describe, expect, it } from "vitest";
import { ProgressContext, silentProgressPort, type JudgedKey } from "../shell/progressPort.ts";
import { freshTypingState } from "./typingStep.ts";
import { useTypingKeys } from "./useTypingKeys.ts";

describe("useTypingKeys and the learner's progress", () => {
  it("judges typed keys and gives a half-typed text up when its screen goes", () => {
    const reports: string[] = [];
    const port = {
      ...silentProgressPort,
      keyJudged: (key: JudgedKey) => reports.push(`${key.pressed}:${key.correct ? "right" : "wrong"}`),
      restarted: () => reports.push("given up"),
    };
    const wrapper = ({ children }: { children: ReactNode }) => <ProgressContext value={port}>{children}</ProgressContext>;
    const { unmount } = renderHook(
      () => useTypingKeys("ab", freshTypingState, { onType: () => undefined, onNext: () => undefined }, true),
      { wrapper },
    );

    fireEvent.keyDown(window, { key: "q" });
    expect(reports).toEqual(["q:wrong"]);
    unmount();
    expect(reports).toEqual(["q:wrong", "given up"]);
  });
});
