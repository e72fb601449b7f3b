import { useState } from "react";
import { progressBackLink } from "../shell/backLinks.ts";
import { useUnsavedBecause } from "../shell/progressPort.ts";
import { ScreenFrame } from "../shell/ScreenFrame.tsx";
import { browserProgressRecorder } from "./browserRecorder.ts";
import { KeyHeatMap } from "./KeyHeatMap.tsx";
import { LearnerTextsProgressView } from "./LearnerTextsProgressView.tsx";
import { MissedKeyList } from "./MissedKeyList.tsx";
import { ProgressActions } from "./ProgressActions.tsx";
import { ProgressChart } from "./ProgressChart.tsx";
import { ProgressTotalsView } from "./ProgressTotalsView.tsx";
import { useProgressNotice, useProgressRecord } from "./useProgressRecord.ts";
import "./ProgressScreen.css";

/** What the learner has done so far: keys as a heat map, missed keys, speed over time and totals. */
export function ProgressScreen() {
  const [recorder] = useState(browserProgressRecorder);
  const record = useProgressRecord(recorder);
  const notice = useProgressNotice(recorder);
  const unsavedBecause = useUnsavedBecause();
  return (
    <ScreenFrame heading="Progress" back={progressBackLink}>
      <div className="page-body progress-body animate-fade-in">
        {notice !== undefined && (
          <p className="progress-message outcome-message outcome-message-error" role="status">
            {notice}
          </p>
        )}
        {unsavedBecause !== undefined && (
          <p className="progress-message outcome-message outcome-message-error" role="status">
            Your latest progress could not be saved ({unsavedBecause}).
          </p>
        )}
        <KeyHeatMap record={record} />
        <div className="progress-columns">
          <MissedKeyList record={record} />
          <ProgressTotalsView record={record} />
        </div>
        <LearnerTextsProgressView record={record} />
        <ProgressChart record={record} />
        <ProgressActions recorder={recorder} />
      </div>
    </ScreenFrame>
  );
}
