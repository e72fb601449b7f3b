// @vitest-environment jsdom
import { render } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { ProgressContext, silentProgressPort, type FinishedItem } from "../../shell/progressPort.ts";
import type { GamePhase } from "./gamePhase.ts";
import { useRoundProgress } from "./useRoundProgress.ts";

const item: FinishedItem = { screen: "fruit", level: "easy", textLength: 3, timeMs: 60000, score: 30 };

function Game({ phase, round = 0 }: { phase: GamePhase; round?: number }) {
  useRoundProgress(phase, round, () => item);
  return null;
}

function recording() {
  const port = { ...silentProgressPort, finished: vi.fn(), restarted: vi.fn() };
  const view = render(<ProgressContext value={port}><Game phase="menu" /></ProgressContext>);
  const show = (phase: GamePhase, round = 0) => view.rerender(<ProgressContext value={port}><Game phase={phase} round={round} /></ProgressContext>);
  return { port, show, leave: view.unmount };
}

describe("a game's rounds in the learner's progress", () => {
  it("reports a finished round once, however often its result is drawn, and leaving afterwards gives up nothing", () => {
    const { port, show, leave } = recording();
    show("playing");
    show("playing");
    show("finished");
    show("finished");
    leave();
    expect(port.finished.mock.calls).toEqual([[item]]);
    expect(port.restarted).toHaveBeenCalledTimes(1);
  });

  it("gives up a round left in play, and one replaced by a new round", () => {
    const { port, show, leave } = recording();
    show("playing", 1);
    show("playing", 2);
    leave();
    expect(port.finished).not.toHaveBeenCalled();
    expect(port.restarted).toHaveBeenCalledTimes(3);
  });
});
