import { createContext, useContext, useSyncExternalStore } from "react";

/** The screens whose results are kept, as the progress store names them. */
export const progressScreens = ["lesson", "practice", "normal", "fruit", "dictionary", "car", "bird", "underwater"] as const;
export type ProgressScreen = (typeof progressScreens)[number];

/**
 * One judged key press. Keys are named by the key value a US layout reports ("a", "A" for Shift+a, " " for
 * the space bar) or by the key's name ("Enter"); `expected` is absent when no key of the layout types the
 * text's next character.
 */
export interface JudgedKey {
  readonly pressed: string;
  readonly expected?: string;
  readonly correct: boolean;
}

/** A finished exercise, word or round. */
export interface FinishedItem {
  readonly screen: ProgressScreen;
  /** The level or difficulty it was played at. */
  readonly level: string;
  /** The text typed, when the same text can come again (its best result and count are kept). */
  readonly item?: string;
  /** Characters typed. */
  readonly textLength: number;
  /** Given by timed rounds; otherwise the time from the attempt's first judged key to its last. */
  readonly timeMs?: number;
  readonly score?: number;
  /** Given by a screen that shows its own speed: the result keeps that figure, so the learner finds it again. */
  readonly wpm?: number;
}

/** The lesson level drawn from the learner's weakest keys; the progress screen leads to it. */
export const weakKeysLessonLevel = "weak";

/** The level under which every screen keeps what the learner typed of their own texts. */
export const learnerTextsLevel = "mytexts";

/** What is kept of an item finished at least once. */
export interface ItemStats {
  readonly finished: number;
  readonly bestNetWpm: number;
  readonly bestAccuracy: number;
  /** When it was last finished, in ms since 1970. */
  readonly last: number;
}

export interface ProgressPlace {
  readonly level: string;
  readonly index: number;
}

/** What the screens tell the learner's progress store, and the little they read back from it. */
export interface ProgressPort {
  keyJudged(key: JudgedKey): void;
  finished(item: FinishedItem): void;
  /** The current attempt was given up; its time does not run on into the next one. */
  restarted(): void;
  /** Ids (`progressItemId`) of the items of a screen and level finished at least once; a new set after a change. */
  finishedItems(screen: ProgressScreen, level: string): ReadonlySet<string>;
  /** What is kept of an item (`progressItemId`) of a screen and level; undefined when it was never finished. */
  itemStats(screen: ProgressScreen, level: string, itemId: string): ItemStats | undefined;
  subscribe(listener: () => void): () => void;
  lastPlace(screen: ProgressScreen): ProgressPlace | undefined;
  /** Key values of the learner's weakest keys, weakest first; undefined while there is too little history. */
  weakKeys(): readonly string[] | undefined;
  rememberPlace(screen: ProgressScreen, place: ProgressPlace): void;
  /** Why the latest keys and results could not be saved; undefined while saving works. */
  unsavedBecause(): string | undefined;
}

const noItems: ReadonlySet<string> = new Set();

/** Records nothing: for pages rendered ahead of time and for screens tested on their own. */
export const silentProgressPort: ProgressPort = {
  keyJudged: () => undefined,
  finished: () => undefined,
  restarted: () => undefined,
  finishedItems: () => noItems,
  itemStats: () => undefined,
  subscribe: () => () => undefined,
  lastPlace: () => undefined,
  weakKeys: () => undefined,
  rememberPlace: () => undefined,
  unsavedBecause: () => undefined,
};

export const ProgressContext = createContext<ProgressPort>(silentProgressPort);

export function useProgress(): ProgressPort {
  return useContext(ProgressContext);
}

/** Finished items of a screen and level; empty while a pre-rendered page is brought to life. */
export function useFinishedItems(screen: ProgressScreen, level: string): ReadonlySet<string> {
  const port = useProgress();
  return useSyncExternalStore(
    port.subscribe,
    () => port.finishedItems(screen, level),
    () => noItems,
  );
}

/** Why the learner's progress is not being saved, redrawn as that changes; undefined before hydration. */
export function useUnsavedBecause(): string | undefined {
  const port = useProgress();
  return useSyncExternalStore(port.subscribe, () => port.unsavedBecause(), () => undefined);
}

/** A short stable id for a text (FNV-1a, 32 bits), so long texts are not kept whole. */
export function progressItemId(text: string): string {
  let hash = 0x811c9dc5;
  for (let index = 0; index < text.length; index += 1) {
    hash ^= text.charCodeAt(index);
    hash = Math.imul(hash, 0x01000193);
  }
  return (hash >>> 0).toString(36);
}
