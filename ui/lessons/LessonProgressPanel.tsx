/** Progress of the current exercise in the top bar; shown from 640 px wide windows. */
export function LessonProgressPanel({ percent, completed }: { percent: number; completed: boolean }) {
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
