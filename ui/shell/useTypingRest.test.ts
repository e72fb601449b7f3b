// @vitest-environment jsdom
import { act, cleanup, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { typingRestMs, useTypingRest } from "./useTypingRest.ts";

const typing = () => document.documentElement.hasAttribute("data-typing");
const press = () => act(() => void window.dispatchEvent(new KeyboardEvent("keydown", { key: "a" })));

describe("useTypingRest", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => {
    cleanup();
    vi.useRealTimers();
  });

  it("marks the document from a key until keys have rested, each key starting the rest again", () => {
    renderHook(() => useTypingRest(true));
    expect(typing()).toBe(false);
    press();
    expect(typing()).toBe(true);
    act(() => vi.advanceTimersByTime(typingRestMs - 1));
    press();
    act(() => vi.advanceTimersByTime(typingRestMs - 1));
    expect(typing()).toBe(true);
    act(() => vi.advanceTimersByTime(1));
    expect(typing()).toBe(false);
  });

  it("takes keys a second apart, a slow learner's pace, as keys coming", () => {
    renderHook(() => useTypingRest(true));
    for (let key = 0; key < 5; key++) {
      press();
      act(() => vi.advanceTimersByTime(1000));
      expect(typing()).toBe(true);
    }
  });

  it("leaves no mark behind when the screen goes, and ignores keys after it and while inactive", () => {
    const { unmount } = renderHook(() => useTypingRest(true));
    press();
    unmount();
    expect(typing()).toBe(false);
    press();
    expect(typing()).toBe(false);
    renderHook(() => useTypingRest(false));
    press();
    expect(typing()).toBe(false);
  });
});
