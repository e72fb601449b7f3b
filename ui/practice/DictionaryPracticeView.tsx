import { useState } from "react";
import { nextExpectedUnit } from "../keyboard/composite.ts";
import { ScaledKeyboard } from "../keyboard/ScaledKeyboard.tsx";
import { useTypingKeys } from "../keyboard/useTypingKeys.ts";
import { useElementSize, type ElementSize } from "../shell/useElementSize.ts";
import { useWindowDimension } from "../shell/useWindowDimension.ts";
import { practiceKeyboardScale } from "./practiceKeyboardScale.ts";
import { PracticeWordCard } from "./PracticeWordCard.tsx";
import type { PracticeSession } from "./usePracticeSession.ts";

const compactWindowHeight = 1080;

function usePracticeKeyboardScale({ width, height }: ElementSize, windowInnerHeight: number): number {
  const [scale, setScale] = useState(1);
  const next = practiceKeyboardScale({ rowWidth: width, rowHeight: height, windowInnerHeight, currentScale: scale });
  if (next !== scale) setScale(next);
  return next;
}

export interface DictionaryPracticeViewProps {
  readonly loading: boolean;
  readonly session: PracticeSession;
}

/** Typing the dictionary's Karen renderings one after another, with the next key lit. */
export function DictionaryPracticeView({ loading, session }: DictionaryPracticeViewProps) {
  const { entry, typing, controls, onType } = session;
  const [keyboardRow, keyboardRowSize] = useElementSize<HTMLDivElement>();
  const windowInnerHeight = useWindowDimension("innerHeight");
  const scale = usePracticeKeyboardScale(keyboardRowSize, windowInnerHeight);

  const target = entry?.meaning ?? "";
  const shiftHeld = useTypingKeys(target, typing, { onType, onNext: controls.goNext }, entry !== undefined);

  if (loading) return <div className="dict-loading">Loading dictionary...</div>;

  const compact = windowInnerHeight <= compactWindowHeight;
  return (
    <div className={`dict-practice${compact ? " dict-practice-compact" : ""}`}>
      {entry ? (
        <PracticeWordCard target={target} typing={typing} isLast={!controls.canNext} />
      ) : (
        <div className="dict-empty">No words found. Try a different search.</div>
      )}
      <div className="dict-keyboard-row">
        <div ref={keyboardRow} className="dict-keyboard-fit">
          <ScaledKeyboard
            scale={scale}
            currentKey={entry && !typing.completed ? nextExpectedUnit(target, typing.typed) : undefined}
            shiftPressed={shiftHeld}
          />
        </div>
      </div>
    </div>
  );
}
