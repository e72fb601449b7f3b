// Waiting for a state of the program, which under load may take many seconds to arrive, but not for one
// that can no longer come because a process it needs has ended.

/** Something a wait depends on, such as a process that must stay up. */
export interface Watched {
  /** Why waiting on is pointless (say, "Xvfb exited with status 1: ..."), or undefined while it is not. */
  failure(): string | undefined;
}

const pause = () => new Promise((resolve) => setTimeout(resolve, 100));

function stopIfEnded(what: string, watched: readonly Watched[]): void {
  for (const one of watched) {
    const failure = one.failure();
    if (failure !== undefined) throw new Error(`stopped waiting for ${what}: ${failure}`);
  }
}

/**
 * Calls `attempt` until it gives a value other than undefined (a throw counts as undefined). Stops at once
 * when one of `watched` fails.
 */
export async function eventually<T>(
  attempt: () => Promise<T | undefined>,
  what: string,
  watched: readonly Watched[] = [],
  seconds = 120,
): Promise<T> {
  const deadline = Date.now() + seconds * 1000;
  let lastError: unknown;
  for (;;) {
    const result = await attempt().catch((error: unknown) => {
      lastError = error;
      return undefined;
    });
    if (result !== undefined) return result;
    stopIfEnded(what, watched);
    if (Date.now() > deadline) {
      throw new Error(`gave up waiting for ${what}${lastError === undefined ? "" : ` (last error: ${String(lastError)})`}`);
    }
    await pause();
  }
}

/** Waits for `work`, or fails as soon as one of `watched` fails. */
export async function unlessEnded<T>(work: Promise<T>, what: string, watched: readonly Watched[]): Promise<T> {
  let settled = false;
  const watch = (async (): Promise<never> => {
    for (;;) {
      stopIfEnded(what, watched);
      await pause();
      // Once `work` has settled the race is decided; this loop only has to end.
      if (settled) return new Promise<never>(() => undefined);
    }
  })();
  try {
    return await Promise.race([work, watch]);
  } finally {
    settled = true;
    work.catch(() => undefined);
  }
}
