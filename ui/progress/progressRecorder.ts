import {
  progressItemId,
  type FinishedItem,
  type ItemStats,
  type JudgedKey,
  type ProgressPlace,
  type ProgressPort,
  type ProgressScreen,
} from "../shell/progressPort.ts";
import { noChannel, type PublishedRecord, type SharedChannel } from "../shell/sharedChannel.ts";
import { addKeyPress } from "./keyStats.ts";
import { emptyProgress, exerciseKey, type ProgressRecord } from "./progressRecord.ts";
import { mergeProgress } from "./progressMerge.ts";
import {
  blockedNotice,
  loadProgress,
  saveProgress,
  setAside,
  type ProgressStorage,
  type SaveOutcome,
} from "./progressStorage.ts";
import { isKeepableResult, parseProgress } from "./progressValidation.ts";
import { addResult, freshAttempt, resultOf, type Attempt } from "./results.ts";
import { weakKeys } from "./weakKeys.ts";

/** The recorder's view of the world, passed in so tests drive it with fakes. */
export interface RecorderEnvironment {
  readonly storage: ProgressStorage;
  /** Monotonic ms, for the time between keys. */
  readonly now: () => number;
  /** Wall-clock ms since 1970, for dates. */
  readonly date: () => number;
  readonly setTimer: (run: () => void, ms: number) => void;
  readonly channel: ProgressChannel;
}

export { noChannel, type PublishedRecord };
export type ProgressChannel = SharedChannel;

/** Writes wait this long, so a burst of keys makes one write. */
export const writeDelayMs = 1000;

/**
 * The learner's progress kept in memory and written to storage in batches. A second copy of the program on
 * the same profile writes the same store: before each write, the latest record another copy published is
 * taken in, so the work of both is kept.
 */
export class ProgressRecorder implements ProgressPort {
  private record: ProgressRecord;
  /** What was recorded here since the last write: the part that is added to what another copy stored. */
  private unwritten: ProgressRecord = emptyProgress();
  /** Stamps this copy's writes: a name of its own and a count. */
  private readonly copyName = Math.random().toString(36).slice(2);
  private writes = 0;
  /** The stamp of the record this copy last took in or wrote; any other is another copy's later write. */
  private knownStamp: string | undefined;
  private attempt: Attempt = freshAttempt();
  private dirty = false;
  private writePending = false;
  private readonly listeners = new Set<() => void>();
  private readonly finishedCache = new Map<string, ReadonlySet<string>>();
  /** Set when stored data had to be set aside, or could not be. */
  notice: string | undefined;
  private unsaved: string | undefined;
  /** Unreadable data is stored that could not be set aside: only the learner's reset or import replaces it. */
  private blocked: boolean;

  constructor(private readonly environment: RecorderEnvironment) {
    const loaded = loadProgress(environment.storage);
    this.record = loaded.record;
    this.notice = loaded.notice;
    this.blocked = loaded.blocked === true;
    // What was published before this copy read the store is in what it read: each copy writes the store
    // before it publishes.
    void environment.channel
      .latest()
      .catch(() => undefined)
      .then((latest) => (this.knownStamp ??= latest?.stamp));
  }

  keyJudged(key: JudgedKey): void {
    const now = this.environment.now();
    const attempt = this.attempt;
    const gapMs = attempt.lastKeyAt === undefined ? undefined : now - attempt.lastKeyAt;
    addKeyPress(this.record, key, gapMs);
    addKeyPress(this.unwritten, key, gapMs);
    attempt.firstKeyAt ??= now;
    attempt.lastKeyAt = now;
    attempt.presses += 1;
    if (!key.correct) attempt.errors += 1;
    this.changed();
  }

  finished(item: FinishedItem): void {
    const itemId = item.item === undefined ? undefined : progressItemId(item.item);
    const result = resultOf(this.attempt, item, this.environment.date());
    this.attempt = freshAttempt();
    // A result the store could not read back (a clock set before 1970) is not kept; its keys are.
    if (!isKeepableResult(result)) return;
    addResult(this.record, result, itemId);
    addResult(this.unwritten, result, itemId);
    this.finishedCache.clear();
    this.changed();
    this.notify();
  }

  restarted(): void {
    this.attempt = freshAttempt();
  }

  finishedItems(screen: ProgressScreen, level: string): ReadonlySet<string> {
    const prefix = `${screen}/${level}/`;
    let items = this.finishedCache.get(prefix);
    if (items === undefined) {
      const keys = Object.keys(this.record.exercises).filter((key) => key.startsWith(prefix));
      items = new Set(keys.map((key) => key.slice(prefix.length)));
      this.finishedCache.set(prefix, items);
    }
    return items;
  }

  itemStats(screen: ProgressScreen, level: string, itemId: string): ItemStats | undefined {
    const key = exerciseKey(screen, level, itemId);
    return Object.hasOwn(this.record.exercises, key) ? this.record.exercises[key] : undefined;
  }

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  lastPlace(screen: ProgressScreen): ProgressPlace | undefined {
    return this.record.places[screen];
  }

  weakKeys(): readonly string[] | undefined {
    return weakKeys(this.record);
  }

  rememberPlace(screen: ProgressScreen, place: ProgressPlace): void {
    this.record.places[screen] = place;
    this.unwritten.places[screen] = place;
    this.changed();
  }

  /** The record as it stands; read only. */
  current(): ProgressRecord {
    return this.record;
  }

  /** Takes an imported or reset record in place of the current one once it is written; unwritten, nothing changes. */
  replace(record: ProgressRecord = emptyProgress()): SaveOutcome {
    const outcome = saveProgress(this.environment.storage, record);
    if (!outcome.saved) return outcome;
    this.record = record;
    this.unwritten = emptyProgress();
    this.published(outcome.text);
    this.blocked = false;
    this.notice = undefined;
    this.unsaved = undefined;
    this.attempt = freshAttempt();
    this.finishedCache.clear();
    this.dirty = false;
    this.notify();
    return outcome;
  }

  /** Writes pending changes now, with what this copy knows: when a screen is left or the page goes. */
  flush(): void {
    if (!this.dirty || this.blocked) return;
    const outcome = saveProgress(this.environment.storage, this.record);
    this.setUnsaved(outcome.saved ? undefined : outcome.reason);
    if (!outcome.saved) return;
    this.dirty = false;
    this.unwritten = emptyProgress();
    this.published(outcome.text);
  }

  /** Takes in the record another copy of the program published since this one last wrote or took one in. */
  async takeInOtherWrites(): Promise<void> {
    const latest = await this.environment.channel.latest().catch(() => undefined);
    // A record of this copy's own is never newer than what it holds, even where a later one failed to publish.
    if (latest === undefined || latest.stamp === this.knownStamp || latest.stamp.startsWith(`${this.copyName}-`)) return;
    this.knownStamp = latest.stamp;
    const parsed = parseProgress(latest.text);
    if (parsed.kind !== "ok") {
      // Another copy of a newer version, say: its record is kept aside before this copy writes over it.
      if (!setAside(this.environment.storage, latest.text)) this.block();
      return;
    }
    this.record = mergeProgress(parsed.record, this.unwritten);
    this.finishedCache.clear();
    this.notify();
  }

  unsavedBecause(): string | undefined {
    return this.unsaved;
  }

  private setUnsaved(reason: string | undefined): void {
    if (reason === this.unsaved) return;
    this.unsaved = reason;
    this.notify();
  }

  private block(): void {
    this.blocked = true;
    this.notice = blockedNotice;
    this.notify();
  }

  private published(text: string): void {
    this.writes += 1;
    this.knownStamp = `${this.copyName}-${this.writes}`;
    this.environment.channel.publish({ stamp: this.knownStamp, text });
  }

  private changed(): void {
    this.dirty = true;
    if (this.writePending) return;
    this.writePending = true;
    this.environment.setTimer(() => {
      this.writePending = false;
      void this.takeInOtherWrites().then(() => this.flush());
    }, writeDelayMs);
  }

  private notify(): void {
    for (const listener of this.listeners) listener();
  }
}
