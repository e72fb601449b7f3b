/** Where a remembered display setting is kept and shown; the browser's are in the stores, tests pass their own. */
export interface SettingEnvironment<T> {
  readStored(): string | null;
  writeStored(value: T): void;
  show(value: T): void;
}

export interface SettingStore<T> {
  /** Decides the start-up value once per load; must run before the first change. */
  start(): void;
  /** Moves to the next value. */
  step(): void;
  getSnapshot(): T;
  subscribe(listener: () => void): () => void;
}

/**
 * One remembered setting: starts at `initial` (as pages are pre-rendered), decides from the stored text
 * at start-up, and shows and stores every value it takes.
 */
export function createSettingStore<T>(
  initial: T,
  decide: (stored: string | null) => T,
  next: (value: T) => T,
  environment: SettingEnvironment<T>,
): SettingStore<T> {
  let value = initial;
  const listeners = new Set<() => void>();

  // The stored value has been read before this first write, so a stored choice survives start-up.
  function apply(chosen: T) {
    value = chosen;
    environment.show(chosen);
    environment.writeStored(chosen);
    for (const listener of listeners) listener();
  }

  return {
    start: () => apply(decide(environment.readStored())),
    step: () => apply(next(value)),
    getSnapshot: () => value,
    subscribe(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
  };
}
