import { readKept, setAsideUnder, writeFailure, type KeptStorage } from "../shell/keptStorage.ts";
import type { SharedChannel } from "../shell/sharedChannel.ts";
import { splitIntoExercises } from "./exerciseSplit.ts";
import type { LearnerText } from "./learnerText.ts";
import { newestFirst, mergeLearnerTexts } from "./learnerTextMerge.ts";
import {
  emptyLearnerTexts,
  longestTexts,
  mostTexts,
  totalLength,
  type LearnerTextRecord,
  type SavedText,
} from "./learnerTextRecord.ts";
import { parseLearnerTexts, unreadableBecause } from "./learnerTextValidation.ts";

export const learnerTextsStorageKey = "lumbrasa-texts";
export const learnerTextsSetAsideKey = "lumbrasa-texts-set-aside";
export const learnerTextsChannelName = "lumbrasa-texts-channel";

/** The store's view of the world, passed in so tests drive it with fakes. */
export interface LearnerTextEnvironment {
  readonly storage: KeptStorage;
  /** Wall-clock ms since 1970. */
  readonly date: () => number;
  readonly random: () => number;
  readonly channel: SharedChannel;
}

export type ChangeOutcome = { readonly saved: true } | { readonly saved: false; readonly reason: string };

/** A text to add: its title and its normalised text. */
export interface NewText {
  readonly title: string;
  readonly text: string;
}

const setAsideNotice =
  "Your saved texts could not be read by this version of the tutor. They were kept aside, and the list starts afresh.";
const blockedNotice =
  "Your saved texts could not be read by this version of the tutor, and there is no room to keep them aside. They are left as they were, and no text can be saved.";

/** The practised form of a stored text; made once per stored text, so the list keeps its objects while they stay. */
const practised = new WeakMap<SavedText, LearnerText>();
function learnerTextOf(saved: SavedText, exercises: readonly string[]): LearnerText {
  let text = practised.get(saved);
  if (text === undefined) {
    text = { id: saved.id, title: saved.title, text: saved.text, exercises, addedAt: saved.addedAt };
    practised.set(saved, text);
  }
  return text;
}

/**
 * The learner's own texts, kept in local storage beside the progress record. Every change is written at
 * once; before it, what another copy of the program published is taken in, so the changes of both are kept.
 */
export class LearnerTextStore {
  private record: LearnerTextRecord = emptyLearnerTexts;
  private snapshot: readonly LearnerText[] = [];
  /**
   * The exercises of each text kept, by its content: cutting is the costly part of reading the store, and a
   * text that a rename or another copy's record leaves as it was is not cut again.
   */
  private exercisesByText = new Map<string, readonly string[]>();
  private readonly listeners = new Set<() => void>();
  private readonly copyName: string;
  private writes = 0;
  /** The stamp of the record this copy last took in or wrote; any other is another copy's later write. */
  private knownStamp: string | undefined;
  /** Changes run one after another, each on the record the one before left. */
  private queue: Promise<unknown> = Promise.resolve();
  /** Set when stored data had to be set aside, or could not be. */
  notice: string | undefined;
  /** Unreadable data is stored that could not be set aside: nothing may be saved over it. */
  private blocked = false;

  constructor(private readonly environment: LearnerTextEnvironment) {
    this.copyName = Math.floor(environment.random() * 2 ** 32).toString(36);
    const stored = readKept(environment.storage, learnerTextsStorageKey);
    if (stored !== null) this.takeIn(stored, "own");
    void environment.channel
      .latest()
      .catch(() => undefined)
      .then((latest) => (this.knownStamp ??= latest?.stamp));
  }

  /** The texts, newest first; the same list until they change. */
  texts = (): readonly LearnerText[] => this.snapshot;

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  find(id: string): SavedText | undefined {
    return this.record.texts.find((saved) => saved.id === id);
  }

  /** Adds texts, all or none; their ids, in order, once saved. */
  add(texts: readonly NewText[]): Promise<ChangeOutcome & { readonly ids?: readonly string[] }> {
    return this.change((record, now) => {
      const ids = texts.map(() => this.newId(record, now));
      const added = texts.map(({ title, text }, index): SavedText => ({ id: ids[index]!, title, text, addedAt: now, changedAt: now }));
      return { record: { ...record, texts: newestFirst([...added, ...record.texts]) }, ids };
    });
  }

  rename(id: string, title: string): Promise<ChangeOutcome> {
    return this.change((record, now) => replaced(record, id, (saved) => ({ ...saved, title, changedAt: now })));
  }

  edit(id: string, text: string): Promise<ChangeOutcome> {
    return this.change((record, now) => replaced(record, id, (saved) => ({ ...saved, text, changedAt: now })));
  }

  /** Deletes a text; what it returns brings it back through `restore`. */
  remove(id: string): Promise<ChangeOutcome & { readonly removed?: SavedText }> {
    return this.change((record, now) => {
      const removed = record.texts.find((saved) => saved.id === id);
      const texts = record.texts.filter((saved) => saved.id !== id);
      return { record: { ...record, texts, removed: [{ id, at: now }, ...record.removed.filter((gone) => gone.id !== id)] }, removed };
    });
  }

  /** Brings a deleted text back, under its own id, as it was. */
  restore(removed: SavedText): Promise<ChangeOutcome> {
    return this.change((record, now) => ({
      record: {
        ...record,
        texts: newestFirst([{ ...removed, changedAt: Math.max(now, removed.changedAt) }, ...record.texts.filter((saved) => saved.id !== removed.id)]),
        removed: record.removed.filter((gone) => gone.id !== removed.id),
      },
    }));
  }

  /** Takes in the texts another copy of the program published since this one last wrote or took them in. */
  async takeInOtherWrites(): Promise<void> {
    const latest = await this.environment.channel.latest().catch(() => undefined);
    // A record of this copy's own is never newer than what it holds.
    if (latest === undefined || latest.stamp === this.knownStamp || latest.stamp.startsWith(`${this.copyName}-`)) return;
    this.knownStamp = latest.stamp;
    this.takeIn(latest.text, "other");
  }

  /** Takes in what another page of this profile wrote to the shared local storage. */
  takeInStored(text: string): void {
    this.takeIn(text, "other");
  }

  private takeIn(text: string, whose: "own" | "other"): void {
    const parsed = parseLearnerTexts(text);
    if (parsed.kind === "ok") {
      this.use(whose === "own" ? parsed.record : mergeLearnerTexts(parsed.record, this.record));
      return;
    }
    // Another copy of a newer version, say: its texts are kept aside before this copy writes over them.
    if (setAsideUnder(this.environment.storage, learnerTextsSetAsideKey, text)) {
      if (whose === "own") this.notice = setAsideNotice;
    } else {
      this.blocked = true;
      this.notice = blockedNotice;
    }
    this.notify();
  }

  private change<T extends object>(make: (record: LearnerTextRecord, now: number) => Change<T>): Promise<ChangeOutcome & Partial<T>> {
    const run = async (): Promise<ChangeOutcome & Partial<T>> => {
      await this.takeInOtherWrites();
      if (this.blocked) return { saved: false, reason: blockedNotice };
      const made = make(this.record, this.environment.date());
      if ("refusal" in made) return { saved: false, reason: made.refusal };
      const { record, ...rest } = made;
      const refusal = boundsRefusal(record) ?? this.save(record);
      if (refusal !== undefined) return { saved: false, reason: refusal };
      this.use(record);
      return { saved: true, ...(rest as unknown as T) };
    };
    const next = this.queue.then(run, run);
    this.queue = next;
    return next;
  }

  private save(record: LearnerTextRecord): string | undefined {
    const unreadable = unreadableBecause(record);
    if (unreadable !== undefined) return `it could not be read back: ${unreadable}`;
    const text = JSON.stringify(record);
    try {
      this.environment.storage.setItem(learnerTextsStorageKey, text);
    } catch (error) {
      return writeFailure(error);
    }
    this.writes += 1;
    this.knownStamp = `${this.copyName}-${this.writes}`;
    this.environment.channel.publish({ stamp: this.knownStamp, text });
    return undefined;
  }

  private newId(record: LearnerTextRecord, now: number): string {
    const taken = new Set([...record.texts, ...record.removed].map((item) => item.id));
    for (;;) {
      const id = `${now.toString(36)}-${Math.floor(this.environment.random() * 2 ** 40).toString(36)}`;
      if (!taken.has(id)) return id;
    }
  }

  private use(record: LearnerTextRecord): void {
    this.record = record;
    const exercisesByText = new Map<string, readonly string[]>();
    this.snapshot = record.texts.map((saved) => {
      const exercises = exercisesByText.get(saved.text) ?? this.exercisesByText.get(saved.text) ?? splitIntoExercises(saved.text);
      exercisesByText.set(saved.text, exercises);
      return learnerTextOf(saved, exercises);
    });
    this.exercisesByText = exercisesByText;
    this.notify();
  }

  private notify(): void {
    for (const listener of this.listeners) listener();
  }
}

/** A change made to the record, with what the caller learns of it, or why it cannot be made. */
type Change<T> = ({ readonly record: LearnerTextRecord } & T) | { readonly refusal: string };

function replaced(record: LearnerTextRecord, id: string, change: (saved: SavedText) => SavedText): Change<object> {
  if (!record.texts.some((saved) => saved.id === id)) return { refusal: "the text was deleted meanwhile, in another window" };
  return { record: { ...record, texts: record.texts.map((saved) => (saved.id === id ? change(saved) : saved)) } };
}

/** Why a record goes past the store's bounds, in words for the learner; undefined when it does not. */
function boundsRefusal(record: LearnerTextRecord): string | undefined {
  if (record.texts.length > mostTexts) return `there is room for ${mostTexts} texts`;
  if (totalLength(record.texts) > longestTexts) {
    return `all texts together may hold ${longestTexts.toLocaleString("en")} characters`;
  }
  return undefined;
}
