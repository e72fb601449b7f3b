// @vitest-environment jsdom
import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, expect, it, vi } from "vitest";
import { dictionaryGameDifficulties } from "./dictionaryRound.ts";
import { DictionaryTypingGame } from "./DictionaryTypingGame.tsx";

afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

it("takes no key once the round's clock has run out, even before the screen has drawn its end", async () => {
  // One word, "ကခ" (u then c); each key that continues it is a step, the second one scores.
  const entries = [{ word: "w", verb: "n", meaning: "\u1000\u1001", const: "", source: "test" }];
  vi.stubGlobal("fetch", async () => new Response(JSON.stringify(entries)));
  const { rerender } = render(<DictionaryTypingGame random={() => 0} />);
  const start = await screen.findByRole("button", { name: /Start Game/ });
  vi.useFakeTimers();
  fireEvent.click(start);
  const press = (key: string) => window.dispatchEvent(new KeyboardEvent("keydown", { key }));

  act(() => vi.advanceTimersByTime((dictionaryGameDifficulties.easy.time - 1) * 1000));
  act(() => press("u"));
  // The last tick ends the round; the key that finishes the word comes before React has drawn that.
  vi.advanceTimersByTime(1000);
  press("c");
  rerender(<DictionaryTypingGame random={() => 0} />);

  expect(screen.getByText("Words").parentElement?.textContent).toBe("Words0");
});
