import { dictionaryPath, type DictionaryFetch, type DictionaryResponse } from "./loadDictionaryPool.ts";

export const browserFetch: DictionaryFetch = (path, init) => fetch(path, init);

/** The request started as a screen's route was entered, until that screen takes it. */
let waiting: { readonly response: Promise<DictionaryResponse>; readonly cancel: AbortController } | undefined;

/** Cancels a request that no screen took. */
export function dropEnteredRequest(): void {
  waiting?.cancel.abort();
  waiting = undefined;
}

/**
 * Starts the dictionary request of a screen whose route is being entered, before the screen renders, so
 * that the file travels while the screen is drawn. A request that the previous entry left untaken goes.
 */
export function requestOnEntry(fetchDictionary: DictionaryFetch = browserFetch): void {
  dropEnteredRequest();
  const cancel = new AbortController();
  const response = fetchDictionary(dictionaryPath, { signal: cancel.signal });
  // A failure belongs to the screen that takes the request; one that nobody takes is nobody's business.
  response.catch(() => undefined);
  waiting = { response, cancel };
}

/**
 * The request of one screen visit: the one started as its route was entered, if one waits (taken once,
 * and cancelled with the visit), else a new one through `fetchDictionary`.
 */
export function enteredOr(fetchDictionary: DictionaryFetch): DictionaryFetch {
  return (path, { signal }) => {
    const entered = waiting;
    waiting = undefined;
    if (entered === undefined || path !== dictionaryPath) return fetchDictionary(path, { signal });
    signal.addEventListener("abort", () => entered.cancel.abort(), { once: true });
    return entered.response;
  };
}
