import { afterEach, describe, expect, it, vi } from "vitest";
import { dropEnteredRequest, enteredOr, requestOnEntry } from "./enteredRequest.ts";
import { dictionaryPath, type DictionaryFetch } from "./loadDictionaryPool.ts";

/** A fetch that never answers and keeps each call's signal. */
function recordingFetch() {
  const signals: AbortSignal[] = [];
  const fetchDictionary = vi.fn<DictionaryFetch>((_, { signal }) => {
    signals.push(signal);
    return new Promise(() => {});
  });
  return { fetchDictionary, signals };
}

describe("the dictionary request started on entering a screen", () => {
  afterEach(() => dropEnteredRequest());

  it("starts at once, is taken by the screen's visit alone, and every later visit fetches anew", () => {
    const entry = recordingFetch();
    requestOnEntry(entry.fetchDictionary);
    expect(entry.fetchDictionary).toHaveBeenCalledExactlyOnceWith(dictionaryPath, expect.anything());

    const visits = recordingFetch();
    void enteredOr(visits.fetchDictionary)(dictionaryPath, { signal: new AbortController().signal });
    expect(visits.fetchDictionary).not.toHaveBeenCalled();

    void enteredOr(visits.fetchDictionary)(dictionaryPath, { signal: new AbortController().signal });
    expect(visits.fetchDictionary).toHaveBeenCalledOnce();
    expect(entry.fetchDictionary).toHaveBeenCalledOnce();
  });

  it("is cancelled with the visit that took it, or by the next entry when no visit took it", () => {
    const taken = recordingFetch();
    requestOnEntry(taken.fetchDictionary);
    const visit = new AbortController();
    void enteredOr(recordingFetch().fetchDictionary)(dictionaryPath, { signal: visit.signal });
    expect(taken.signals[0]!.aborted).toBe(false);
    visit.abort();
    expect(taken.signals[0]!.aborted).toBe(true);

    const untaken = recordingFetch();
    requestOnEntry(untaken.fetchDictionary);
    requestOnEntry(recordingFetch().fetchDictionary);
    expect(untaken.signals[0]!.aborted).toBe(true);
  });

  it("passes a rejected request on to the visit that takes it", async () => {
    requestOnEntry(() => Promise.reject(new Error("unreachable")));
    await expect(enteredOr(recordingFetch().fetchDictionary)(dictionaryPath, { signal: new AbortController().signal })).rejects.toThrow(
      "unreachable",
    );
  });
});
