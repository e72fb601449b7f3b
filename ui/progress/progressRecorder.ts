import {
  progressItemId,
  type FinishedItem,
  type JudgedKey,
  type ProgressPlace,
  type ProgressPort,
  type ProgressScreen,
} from "../shell/progressPort.ts";
import { addKeyPress } from "./keyStats.ts";
import { emptyProgress, type ProgressRecord } from "./progressRecord.ts";
import { loadProgress, saveProgress, type ProgressStorage, type SaveOutcome } from "./progressStorage.ts";
import { isKeepableResult } from "./progressValidation.ts";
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
}

/** Writes wait this long, so a burst of keys makes one write. */
export const writeDelayMs = 1000;

/** The learner's progress kept in memory and written to storage in batches. */
export class ProgressRecorder implements ProgressPort {
  private record: ProgressRecord;
  private attempt: Attempt = freshAttempt();
  private dirty = false;
  private writePending = false;
  private readonly listeners = new Set<() => void>();
  private readonly finishedCache = new Map<string, ReadonlySet<string>>();
  /** Set when stored data had to be set aside at start. */
  readonly notice: string | undefined;

  constructor(private readonly environment: RecorderEnvironment) {
    const loaded = loadProgress(environment.storage);
    this.record = loaded.record;
    this.notice = loaded.notice;
  }

  keyJudged(key: JudgedKey): void {
    const now = this.environment.now();
    const attempt = this.attempt;
    addKeyPress(this.record, key, attempt.lastKeyAt === undefined ? undefined : now - attempt.lastKeyAt);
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
    this.attempt = freshAttempt();
    this.finishedCache.clear();
    this.dirty = false;
    this.notify();
    return outcome;
  }

  /** Writes pending changes now: when a screen is left or the page goes. */
  flush(): void {
    if (!this.dirty) return;
    const outcome = saveProgress(this.environment.storage, this.record);
    if (!outcome.saved) return;
    this.dirty = false;
  }

  private changed(): void {
    this.dirty = true;
    if (this.writePending) return;
    this.writePending = true;
    this.environment.setTimer(() => {
      this.writePending = false;
      this.flush();
    }, writeDelayMs);
  }

  private notify(): void {
    for (const listener of this.listeners) listener();
  }
}
