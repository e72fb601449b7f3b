import { useCallback, useMemo, useState } from "react";
import type { DictionaryEntry } from "../dictionary/dictionaryEntry.ts";
import { freshTypingState, type TypingState } from "../keyboard/typingStep.ts";
import { useProgress } from "../shell/progressPort.ts";
import { pickOtherIndex } from "./pickOtherIndex.ts";
import type { PracticeControls } from "./practiceControls.ts";

interface Position {
  readonly index: number;
  readonly typing: TypingState;
}

export interface PracticeSession {
  readonly entry: DictionaryEntry | undefined;
  readonly typing: TypingState;
  /** What the top bar shows and does; drawn from the same state as the word card. */
  readonly controls: PracticeControls;
  readonly onType: (typing: TypingState) => void;
}

const start: Position = { index: 0, typing: freshTypingState };

/**
 * Which entry is being typed and how far, for the top bar and the word card alike. Moves are functional
 * updates, so quick clicks each count even before the screen has been drawn again.
 */
export function usePracticeSession(entries: readonly DictionaryEntry[], random: () => number): PracticeSession {
  const [position, setPosition] = useState(start);
  const [completions, setCompletions] = useState(0);
  const total = entries.length;
  const progressStore = useProgress();

  const moveTo = useCallback(
    (choose: (index: number) => number) => {
      progressStore.restarted();
      setPosition((current) => {
        const index = choose(current.index);
        return index === current.index ? current : { index, typing: freshTypingState };
      });
    },
    [progressStore],
  );
  const controls = useMemo<PracticeControls>(
    () => ({
      canPrev: position.index > 0,
      canNext: position.index < total - 1,
      wordIndex: position.index,
      totalWords: total,
      totalCompleted: completions,
      goPrev: () => moveTo((index) => Math.max(0, index - 1)),
      goNext: () => moveTo((index) => (index < total - 1 ? index + 1 : index)),
      goRandom: () => moveTo((index) => pickOtherIndex(total, index, random)),
      handleRestart: () => setPosition((current) => ({ index: current.index, typing: freshTypingState })),
    }),
    [position.index, total, completions, moveTo, random],
  );
  const onType = useCallback((typing: TypingState) => {
    setPosition((current) => ({ index: current.index, typing }));
    if (!typing.completed) return;
    setCompletions((count) => count + 1);
    progressStore.finished({ screen: "practice", level: "dictionary", item: typing.typed, textLength: typing.typed.length });
  }, [progressStore]);

  return { entry: entries[position.index], typing: position.typing, controls, onType };
}
