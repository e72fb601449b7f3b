import { RotateCcw } from "lucide-react";
import { useCallback, useState } from "react";
import { useDictionary } from "../dictionary/useDictionary.ts";
import { lessonBackLink } from "../shell/backLinks.ts";
import { ScreenFrame } from "../shell/ScreenFrame.tsx";
import { builtinLessons } from "./builtinLessons.ts";
import { ExerciseView } from "./ExerciseView.tsx";
import { lessonCatalogueSelection } from "./lessonCatalogueSelection.ts";
import type { LessonLevelId, LessonSet } from "./lessonLevels.ts";
import { LessonProgressPanel } from "./LessonProgressPanel.tsx";
import { LessonSelectors } from "./LessonSelectors.tsx";
import "./LessonScreen.css";

interface Exercise {
  readonly level: LessonLevelId;
  readonly index: number;
  /** Raised to start the same exercise afresh. */
  readonly attempt: number;
}

const firstExercise: Exercise = { level: "beginner", index: 0, attempt: 0 };
const notStarted = { percent: 0, completed: false };

/** The lesson screen: choose a level and an exercise, then type it with the keyboard's help. */
export function LessonScreen() {
  const [lessons, setLessons] = useState<LessonSet>(builtinLessons);
  const [exercise, setExercise] = useState(firstExercise);
  const [progress, setProgress] = useState(notStarted);
  const dictionary = useDictionary(lessonCatalogueSelection);
  const [derivedApplied, setDerivedApplied] = useState(false);

  const restart = useCallback((level: LessonLevelId, index: number) => {
    setExercise((current) => ({ level, index, attempt: current.attempt + 1 }));
    setProgress(notStarted);
  }, []);

  // The derived catalogue replaces the built-in one once, and the chosen level starts over.
  if (!derivedApplied && dictionary.status === "loaded") {
    setDerivedApplied(true);
    setLessons(dictionary.pool);
    restart(exercise.level, 0);
  }

  const exercises = lessons[exercise.level];
  const text = exercises[exercise.index] ?? exercises[0] ?? "";
  const reportProgress = useCallback((percent: number, completed: boolean) => setProgress({ percent, completed }), []);
  const goToNext = useCallback(() => {
    if (exercise.index < exercises.length - 1) restart(exercise.level, exercise.index + 1);
  }, [restart, exercise.level, exercise.index, exercises.length]);
  const chooseLevel = useCallback((level: LessonLevelId) => restart(level, 0), [restart]);
  const chooseExercise = useCallback((index: number) => restart(exercise.level, index), [restart, exercise.level]);

  const controls = (
    <div className="lesson-controls">
      <LessonProgressPanel percent={progress.percent} completed={progress.completed} />
      <LessonSelectors
        level={exercise.level}
        exerciseCount={exercises.length}
        exerciseIndex={exercise.index}
        onLevelChange={chooseLevel}
        onExerciseChange={chooseExercise}
      />
      <button type="button" className="lesson-retry" onClick={() => restart(exercise.level, exercise.index)}>
        <RotateCcw size={14} aria-hidden="true" />
        Retry
      </button>
    </div>
  );

  return (
    <ScreenFrame heading="Learn Typing" back={lessonBackLink} controls={controls}>
      <div className="page-body lesson-body animate-fade-in">
        <ExerciseView
          key={`${exercise.level}/${exercise.index}/${exercise.attempt}`}
          text={text}
          isLast={exercise.index >= exercises.length - 1}
          onProgress={reportProgress}
          onNext={goToNext}
        />
      </div>
    </ScreenFrame>
  );
}
