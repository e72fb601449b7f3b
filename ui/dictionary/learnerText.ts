/** A text the learner brought, as the screens that practise it see it. */
export interface LearnerText {
  readonly id: string; // stable and unique; never reused
  readonly title: string;
  readonly text: string; // normalised, as saved
  readonly exercises: readonly string[]; // the text split into exercises, in order, never empty
  readonly addedAt: number; // ms since the epoch
}
