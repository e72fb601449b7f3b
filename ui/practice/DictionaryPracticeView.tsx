import { useCallback, useEffect, useState } from "react";
import type { DictionaryEntry } from "../dictionary/dictionaryEntry.ts";
import { practiceSelection } from "../dictionary/screenSelections.ts";
import { useDictionary } from "../dictionary/useDictionary.ts";
import { nextExpectedUnit } from "../keyboard/composite.ts";
import { OnScreenKeyboard } from "../keyboard/OnScreenKeyboard.tsx";
import { freshTypingState, type TypingState } from "../keyboard/typingStep.ts";
import { useTypingKeys } from "../keyboard/useTypingKeys.ts";
import { useElementSize, type ElementSize } from "../shell/useElementSize.ts";
import { useWindowDimension } from "../shell/useWindowDimension.ts";
import { pickOtherIndex } from "./pickOtherIndex.ts";
import type { PracticeControls } from "./practiceControls.ts";
import { practiceKeyboardBox, practiceKeyboardScale } from "./practiceKeyboardScale.ts";
import { PracticeWordCard } from "./PracticeWordCard.tsx";

const compactWindowHeight = 1080;
const noEntries: readonly DictionaryEntry[] = [];

interface Position {
  readonly index: number;
  readonly typing: TypingState;
}

function usePracticeKeyboardScale({ width, height }: ElementSize, windowInnerHeight: number): number {
  const [scale, setScale] = useState(1);
  const next = practiceKeyboardScale({ rowWidth: width, rowHeight: height, windowInnerHeight, currentScale: scale });
  if (next !== scale) setScale(next);
  return next;
}

export interface DictionaryPracticeViewProps {
  readonly onTopBarControlsChange: (controls: PracticeControls) => void;
  readonly random?: () => number;
}

/** Typing the dictionary's Karen renderings one after another, with the next key lit. */
export function DictionaryPracticeView({ onTopBarControlsChange, random = Math.random }: DictionaryPracticeViewProps) {
  const load = useDictionary(practiceSelection);
  // A failed load is an empty list here: the screen says so instead of falling back.
  const entries = load.status === "loaded" ? load.pool : noEntries;
  const [position, setPosition] = useState<Position>({ index: 0, typing: freshTypingState });
  const [completions, setCompletions] = useState(0);
  const [keyboardRow, keyboardRowSize] = useElementSize<HTMLDivElement>();
  const windowInnerHeight = useWindowDimension("innerHeight");
  const scale = usePracticeKeyboardScale(keyboardRowSize, windowInnerHeight);

  const { index, typing } = position;
  const entry = entries[index];
  const target = entry?.meaning ?? "";
  const total = entries.length;

  const goTo = useCallback((next: number) => setPosition({ index: next, typing: freshTypingState }), []);
  const goPrev = useCallback(() => index > 0 && goTo(index - 1), [goTo, index]);
  const goNext = useCallback(() => index < total - 1 && goTo(index + 1), [goTo, index, total]);
  const goRandom = useCallback(() => total > 1 && goTo(pickOtherIndex(total, index, random)), [goTo, index, total, random]);
  const handleRestart = useCallback(() => setPosition({ index, typing: freshTypingState }), [index]);

  useEffect(() => {
    onTopBarControlsChange({
      canPrev: index > 0,
      canNext: index < total - 1,
      wordIndex: index,
      totalWords: total,
      totalCompleted: completions,
      goPrev,
      goRandom,
      handleRestart,
      goNext,
    });
  }, [onTopBarControlsChange, index, total, completions, goPrev, goRandom, handleRestart, goNext]);

  const onType = (next: TypingState) => {
    setPosition({ index, typing: next });
    if (next.completed) setCompletions((count) => count + 1);
  };
  const shiftHeld = useTypingKeys(target, typing, { onType, onNext: goNext }, entry !== undefined);

  if (load.status === "loading") return <div className="dict-loading">Loading dictionary...</div>;

  const compact = windowInnerHeight <= compactWindowHeight;
  return (
    <div className={`dict-practice${compact ? " dict-practice-compact" : ""}`}>
      {entry ? (
        <PracticeWordCard target={target} typing={typing} />
      ) : (
        <div className="dict-empty">No words found. Try a different search.</div>
      )}
      <div ref={keyboardRow} className="dict-keyboard-row">
        <div
          className="dict-keyboard-box"
          style={{
            width: Math.floor(practiceKeyboardBox.width * scale),
            height: Math.floor(practiceKeyboardBox.height * scale),
          }}
        >
          <div className="dict-keyboard-scaled" style={{ transform: `scale(${scale})` }}>
            <OnScreenKeyboard
              currentKey={entry && !typing.completed ? nextExpectedUnit(target, typing.typed) : undefined}
              shiftPressed={shiftHeld}
            />
          </div>
        </div>
      </div>
    </div>
  );
}
