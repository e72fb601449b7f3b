// Waiting for a state of the program, which under load may take many seconds to arrive.

/** Calls `attempt` until it gives a value other than undefined (a throw counts as undefined). */
export async function eventually<T>(attempt: () => Promise<T | undefined>, what: string, seconds = 120): Promise<T> {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const result = await attempt().catch(() => undefined);
    if (result !== undefined) return result;
    if (Date.now() > deadline) throw new Error(`gave up waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}
