import { useAfterPaint } from "../shell/useAfterPaint.ts";

/**
 * Progress of the current exercise in the top bar; shown from 640 px wide windows. It follows a frame after
 * the typed character, as the keyboard does, so that a key's first frame repaints the text and not a box
 * from here down to it.
 */
export function LessonProgressPanel(props: { percent: number; completed: boolean }) {
  const percent = useAfterPaint(props.percent);
  const completed = useAfterPaint(props.completed);
  const stateClass = completed ? " lesson-progress-done" : "";
  return (
    <div className={`lesson-progress${stateClass}`} data-testid="lesson-progress">
      <div className="lesson-progress-head">
        <span className="lesson-progress-label">Progress</span>
        <span className="lesson-progress-badge">{percent}%</span>
      </div>
      <div className="lesson-progress-track">
        <div className="lesson-progress-fill" style={{ width: `${percent}%` }} />
      </div>
    </div>
  );
}
