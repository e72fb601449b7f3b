import type { DictionaryEntry } from "../dictionary/dictionaryEntry.ts";
import { practiceSelection } from "../dictionary/screenSelections.ts";
import { useDictionary } from "../dictionary/useDictionary.ts";
import { practiceBackLink } from "../shell/backLinks.ts";
import { ScreenFrame } from "../shell/ScreenFrame.tsx";
import { DictionaryPracticeView } from "./DictionaryPracticeView.tsx";
import { PracticeNavigation } from "./PracticeNavigation.tsx";
import { usePracticeSession } from "./usePracticeSession.ts";
import "./DictionaryPractice.css";

const noEntries: readonly DictionaryEntry[] = [];

/** Dictionary typing practice: the top bar with the word navigation above the practice view. */
export function DictionaryPracticeScreen() {
  const load = useDictionary(practiceSelection);
  // A failed load is an empty list here: the screen says so instead of falling back.
  const session = usePracticeSession(load.status === "loaded" ? load.pool : noEntries, Math.random);
  return (
    <ScreenFrame
      heading="Dictionary Typing"
      back={practiceBackLink}
      controls={<PracticeNavigation controls={session.controls} />}
    >
      <div className="page-body dict-practice-body">
        <DictionaryPracticeView loading={load.status === "loading"} session={session} />
      </div>
    </ScreenFrame>
  );
}
