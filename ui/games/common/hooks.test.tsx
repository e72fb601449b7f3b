// @vitest-environment jsdom
import { act, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { useAnimationFrames } from "./useAnimationFrames.ts";
import { useInterval } from "./useInterval.ts";
import { useLatestState } from "./useLatestState.ts";
import { usePendingTimeouts } from "./usePendingTimeouts.ts";
import { useRestartableTimeout } from "./useRestartableTimeout.ts";

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

describe("the games' timer hooks", () => {
  it("keeps an interval's phase across renders and releases it when it turns off", () => {
    const ticks: string[] = [];
    const { rerender } = renderHook(({ label, active }) => useInterval(() => ticks.push(label), 1000, active), {
      initialProps: { label: "first", active: true },
    });
    vi.advanceTimersByTime(1500);
    rerender({ label: "second", active: true });
    vi.advanceTimersByTime(500);
    rerender({ label: "second", active: false });
    vi.advanceTimersByTime(5000);

    expect(ticks).toEqual(["first", "second"]);
    expect(vi.getTimerCount()).toBe(0);
  });

  it("replaces a pending timeout on restart and drops it when the screen goes", () => {
    const calls: string[] = [];
    const { result, unmount } = renderHook(() => useRestartableTimeout());
    result.current.restart(() => calls.push("old"), 300);
    vi.advanceTimersByTime(200);
    result.current.restart(() => calls.push("new"), 300);
    vi.advanceTimersByTime(300);
    result.current.restart(() => calls.push("never"), 300);
    unmount();
    vi.advanceTimersByTime(1000);

    expect(calls).toEqual(["new"]);
    expect(vi.getTimerCount()).toBe(0);
  });

  it("hands each frame the previous frame's time and stops requesting frames when the screen goes", () => {
    const steps: number[] = [];
    const { unmount } = renderHook(() =>
      useAnimationFrames((frameTime, previous) => steps.push(Math.round(frameTime - previous)), true),
    );
    vi.advanceTimersByTime(64);
    unmount();
    vi.advanceTimersByTime(1000);

    expect(steps).toEqual([16, 16, 16, 16]);
    expect(vi.getTimerCount()).toBe(0);
  });

  it("keeps each scheduled call apart and drops all that are pending at once", () => {
    const calls: string[] = [];
    const { result, unmount } = renderHook(() => usePendingTimeouts());
    result.current.schedule(() => calls.push("first"), 300);
    result.current.schedule(() => calls.push("second"), 500);
    vi.advanceTimersByTime(400);
    result.current.cancelAll();
    result.current.schedule(() => calls.push("third"), 100);
    vi.advanceTimersByTime(1000);
    result.current.schedule(() => calls.push("never"), 100);
    unmount();
    vi.advanceTimersByTime(1000);

    expect(calls).toEqual(["first", "third"]);
    expect(vi.getTimerCount()).toBe(0);
  });

  it("lets two events in one frame each read what the other wrote", () => {
    const { result } = renderHook(() => useLatestState(0));
    const [, read, write] = result.current;
    act(() => {
      write(read() + 1);
      write(read() + 1);
    });

    expect(result.current[0]).toBe(2);
  });

  it("keeps a value for the next reader without rendering it; renders show the last written one", () => {
    let renders = 0;
    const { result, rerender } = renderHook(() => {
      renders += 1;
      return useLatestState("first");
    });
    const [, read, , keep] = result.current;
    act(() => keep("kept"));
    const rendersAfterKeep = renders;
    const readAfterKeep = read();
    rerender();

    expect([rendersAfterKeep, readAfterKeep]).toEqual([1, "kept"]);
    expect(result.current[0]).toBe("first");
  });
});
