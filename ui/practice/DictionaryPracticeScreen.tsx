import { useState } from "react";
import { practiceBackLink } from "../shell/backLinks.ts";
import { ScreenFrame } from "../shell/ScreenFrame.tsx";
import { DictionaryPracticeView } from "./DictionaryPracticeView.tsx";
import type { PracticeControls } from "./practiceControls.ts";
import { PracticeNavigation } from "./PracticeNavigation.tsx";
import "./DictionaryPractice.css";

/** Dictionary typing practice: the top bar with the word navigation above the practice view. */
export function DictionaryPracticeScreen() {
  const [controls, setControls] = useState<PracticeControls>();
  return (
    <ScreenFrame heading="Dictionary Typing" back={practiceBackLink} controls={<PracticeNavigation controls={controls} />}>
      <div className="page-body dict-practice-body">
        <DictionaryPracticeView onTopBarControlsChange={setControls} />
      </div>
    </ScreenFrame>
  );
}
