// @vitest-environment jsdom
import { act, render } from "@testing-library/react";
import { useEffect } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { FieldRules, FieldTarget } from "./fieldRound.ts";
import { useFieldGame } from "./useFieldGame.ts";

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

/** A target every 1000 ms of frame time at x 1000, 100 px per second, each 10 px lower than the one before. */
const rules: FieldRules<FieldTarget> = {
  spawnMs: 1000,
  missBelowX: -100,
  spawn: (id) => ({ id, x: 1000, y: 10 * id, speed: 100 }),
};

function Field({ onRender }: { onRender: () => void }) {
  const game = useFieldGame<FieldTarget>({
    rulesFor: () => rules,
    keyUpdate: () => undefined,
    judgedKey: () => undefined,
    finishedItem: () => ({ screen: "bird", level: "easy", textLength: 0 }),
    feedbackMs: 300,
    unmeasuredField: { width: 1100, height: 300 },
    minFieldHeight: 100,
  });
  onRender();
  const { start } = game;
  useEffect(start, [start]);
  return game.round.targets.map((target) => (
    <div key={target.id} ref={game.targetRef(target.id)} data-testid="target" />
  ));
}

describe("a field game's frames", () => {
  it("move targets on their elements without a render and render when a target arrives", () => {
    const onRender = vi.fn();
    const { getAllByTestId } = render(<Field onRender={onRender} />);
    const frames = (ms: number) => act(() => vi.advanceTimersByTime(ms));
    frames(16);
    const first = getAllByTestId("target")[0]!;
    const arrived = first.style.transform;
    const rendersWithOne = onRender.mock.calls.length;

    frames(480);
    const flying = first.style.transform;
    const rendersWhileFlying = onRender.mock.calls.length - rendersWithOne;
    frames(600);

    expect(arrived).toMatch(/^translate\(\d+(\.\d+)?px, 10px\) translateX\(-50%\)$/);
    expect(flying).not.toBe(arrived);
    expect(rendersWhileFlying).toBe(0);
    expect(getAllByTestId("target")).toHaveLength(2);
    expect(getAllByTestId("target")[1]!.style.transform).toMatch(/, 20px\) translateX\(-50%\)$/);
  });
});

describe("a field game's keys", () => {
  it("change nothing once the round is over, even before the screen has drawn its end", () => {
    function Scoring() {
      const game = useFieldGame<FieldTarget>({
        rulesFor: () => ({ ...rules, spawn: () => undefined }),
        keyUpdate: () => (round) => ({ ...round, score: round.score + 1 }),
        judgedKey: () => undefined,
        finishedItem: () => ({ screen: "bird", level: "easy", textLength: 0 }),
        feedbackMs: 300,
        unmeasuredField: { width: 1100, height: 300 },
        minFieldHeight: 100,
      });
      const { start } = game;
      useEffect(start, [start]);
      return <p data-testid="round">{`${game.round.phase} ${game.round.score}`}</p>;
    }
    const { getByTestId, rerender } = render(<Scoring />);
    const press = () => window.dispatchEvent(new KeyboardEvent("keydown", { key: "q" }));
    act(() => vi.advanceTimersByTime(59_000));
    act(press);
    // The last tick ends the round; the key comes before React has drawn that.
    vi.advanceTimersByTime(1000);
    press();
    rerender(<Scoring />);

    expect(getByTestId("round").textContent).toBe("finished 1");
  });
});
