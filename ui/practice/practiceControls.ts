/** What the practice view reports to the top bar of its screen. */
export interface PracticeControls {
  readonly canPrev: boolean;
  readonly canNext: boolean;
  readonly wordIndex: number;
  readonly totalWords: number;
  readonly totalCompleted: number;
  readonly goPrev: () => void;
  readonly goRandom: () => void;
  readonly handleRestart: () => void;
  readonly goNext: () => void;
}
