import { RotateCcw } from "lucide-react";
import { useCallback, useMemo, useState } from "react";
import type { DictionaryLoad } from "../dictionary/loadDictionaryPool.ts";
import { NoLearnerTexts } from "../dictionary/NoLearnerTexts.tsx";
import { useDictionary } from "../dictionary/useDictionary.ts";
import { useLearnerTexts } from "../dictionary/useLearnerTexts.ts";
import { lessonBackLink } from "../shell/backLinks.ts";
import { progressItemId, useFinishedItems, useProgress } from "../shell/progressPort.ts";
import { ScreenFrame } from "../shell/ScreenFrame.tsx";
import { useHydrated } from "../shell/useHydrated.ts";
import { builtinLessons } from "./builtinLessons.ts";
import { ExerciseView } from "./ExerciseView.tsx";
import { lessonCatalogueSelection } from "./lessonCatalogueSelection.ts";
import { isLessonChoice, myTextsLevel, weakKeysLevel, type LessonChoice, type LessonLevelId, type LessonSet } from "./lessonLevels.ts";
import { LessonProgressPanel } from "./LessonProgressPanel.tsx";
import { LessonSelectors } from "./LessonSelectors.tsx";
import { myTextsExerciseLabel, myTextsExercises, practiseTextIndex, storedPlaceIndex } from "./myTextsLevel.ts";
import { WeakKeysNote } from "./WeakKeysNote.tsx";
import { weakKeyPractice } from "./weakKeyPractice.ts";
import "./LessonScreen.css";

interface Exercise {
  readonly level: LessonChoice;
  readonly index: number;
  /** Raised to start the same exercise afresh. */
  readonly attempt: number;
}

/** The dictionary's lessons once it has arrived, the built-in ones when it cannot be had; undefined while it loads. */
function catalogueOf(dictionary: DictionaryLoad<LessonSet>): LessonSet | undefined {
  if (dictionary.status === "loading") return undefined;
  return dictionary.status === "loaded" ? dictionary.pool : builtinLessons;
}

const noExercises: readonly string[] = [];
const firstExercise: Exercise = { level: "beginner", index: 0, attempt: 0 };
const notStarted = { percent: 0, completed: false };

/** The text a practise link of the My Texts screen opened this page on, if any. */
function linkedTextId(): string | undefined {
  const query = new URLSearchParams(window.location.search);
  return query.get("level") === myTextsLevel ? (query.get("text") ?? undefined) : undefined;
}

/** The lesson screen: choose a level and an exercise, then type it with the keyboard's help. */
export function LessonScreen() {
  const [exercise, setExercise] = useState(firstExercise);
  const [progress, setProgress] = useState(notStarted);
  const dictionary = useDictionary(lessonCatalogueSelection);
  // No text is shown until the catalogue is settled: one shown earlier would be replaced under the learner.
  const lessons = catalogueOf(dictionary);
  const progressStore = useProgress();
  const learnerTexts = useLearnerTexts();
  const myExercises = useMemo(() => myTextsExercises(learnerTexts), [learnerTexts]);
  const myTexts = useMemo(() => myExercises.map((one) => one.text), [myExercises]);
  const myLabels = useMemo(() => myExercises.map(myTextsExerciseLabel), [myExercises]);

  const restart = useCallback(
    (level: LessonChoice, index: number) => {
      progressStore.restarted();
      setExercise((current) => ({ level, index, attempt: current.attempt + 1 }));
      setProgress(notStarted);
    },
    [progressStore],
  );
  const choose = useCallback(
    (level: LessonChoice, index: number) => {
      const stored = level === myTextsLevel ? storedPlaceIndex(index, myTexts.length) : index;
      progressStore.rememberPlace("lesson", { level, index: stored });
      restart(level, index);
    },
    [progressStore, restart, myTexts.length],
  );
  // The text a practise link names, else the place last used, clamped to the catalogue; after hydration, so
  // the page rendered ahead of time and its first client drawing agree.
  const hydrated = useHydrated();
  const [reopened, setReopened] = useState(false);
  if (hydrated && lessons !== undefined && !reopened) {
    setReopened(true);
    const linked = linkedTextId();
    const finishedMine = progressStore.finishedItems("lesson", myTextsLevel);
    const linkedIndex =
      linked === undefined ? undefined : practiseTextIndex(myExercises, linked, (text) => finishedMine.has(progressItemId(text)));
    const place = progressStore.lastPlace("lesson");
    const level = place !== undefined && isLessonChoice(place.level) ? place.level : undefined;
    if (linkedIndex !== undefined) choose(myTextsLevel, linkedIndex);
    // The weak-key level is drawn afresh on each visit, so its place is its start.
    else if (level === weakKeysLevel) restart(level, 0);
    else if (level === myTextsLevel) restart(level, storedPlaceIndex(place!.index, myTexts.length));
    else if (level !== undefined) restart(level, Math.min(place!.index, lessons[level].length - 1));
  }

  const weakPractice = useMemo(
    () =>
      exercise.level === weakKeysLevel && lessons !== undefined
        ? weakKeyPractice(lessons, progressStore.weakKeys(), Math.random)
        : undefined,
    [lessons, exercise.level, progressStore],
  );
  const onMyTexts = exercise.level === myTextsLevel;
  const exercises = onMyTexts ? myTexts : (weakPractice?.exercises ?? lessons?.[exercise.level as LessonLevelId] ?? noExercises);
  const text = exercises[exercise.index] ?? exercises[0] ?? "";
  const reportProgress = useCallback(
    (percent: number, completed: boolean) => {
      setProgress({ percent, completed });
      if (completed) progressStore.finished({ screen: "lesson", level: exercise.level, item: text, textLength: text.length });
    },
    [progressStore, exercise.level, text],
  );
  const finishedIds = useFinishedItems("lesson", exercise.level);
  const finishedIndices = useMemo(
    () => new Set(exercises.flatMap((exerciseText, index) => (finishedIds.has(progressItemId(exerciseText)) ? [index] : []))),
    [exercises, finishedIds],
  );
  const goToNext = useCallback(() => {
    if (exercise.index < exercises.length - 1) choose(exercise.level, exercise.index + 1);
  }, [choose, exercise.level, exercise.index, exercises.length]);
  const chooseLevel = useCallback((level: LessonChoice) => choose(level, 0), [choose]);
  const chooseExercise = useCallback((index: number) => choose(exercise.level, index), [choose, exercise.level]);

  const controls = (
    <div className="lesson-controls">
      <LessonProgressPanel percent={progress.percent} completed={progress.completed} />
      <LessonSelectors
        level={exercise.level}
        exerciseCount={exercises.length}
        exerciseLabels={onMyTexts ? myLabels : undefined}
        exerciseIndex={exercise.index}
        finishedIndices={finishedIndices}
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
        {weakPractice !== undefined && <WeakKeysNote keyOutputs={weakPractice.keyOutputs} />}
        {lessons === undefined ? (
          <p className="lesson-loading">Loading lessons...</p>
        ) : onMyTexts && exercises.length === 0 ? (
          <NoLearnerTexts />
        ) : (
          <ExerciseView
            // With the text: a text the learner edits or deletes elsewhere is typed afresh.
            key={`${exercise.level}/${exercise.index}/${exercise.attempt}/${text}`}
            text={text}
            isLast={exercise.index >= exercises.length - 1}
            onProgress={reportProgress}
            onNext={goToNext}
          />
        )}
      </div>
    </ScreenFrame>
  );
}
