import { useEffect, useState } from "react";
import { browserFetch, enteredOr } from "./enteredRequest.ts";
import {
  loadDictionaryPool,
  type DictionaryFetch,
  type DictionaryLoad,
  type DictionarySelection,
} from "./loadDictionaryPool.ts";

/** Resolves once the frame being drawn now has been painted: a frame's callbacks run first, a task they queue after. */
function afterNextPaint(): Promise<void> {
  return new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
}

/**
 * Loads the dictionary once per visit of the calling screen and returns its pool as it arrives: the request
 * started as the screen's route was entered, or its own. The file is parsed only after the screen's first
 * paint, which the dictionary's work then never holds back. Pass a selection defined once at module level:
 * a new selection object means a new request.
 */
export function useDictionary<Pool>(
  selection: DictionarySelection<Pool>,
  fetchDictionary: DictionaryFetch = browserFetch,
): DictionaryLoad<Pool> {
  const [load, setLoad] = useState<DictionaryLoad<Pool>>({ status: "loading" });
  useEffect(() => {
    const visit = new AbortController();
    const painted = afterNextPaint();
    const request = enteredOr(fetchDictionary);
    const fetchAfterPaint: DictionaryFetch = async (path, init) => {
      const response = await request(path, init);
      await painted;
      return response;
    };
    void loadDictionaryPool(selection, fetchAfterPaint, visit.signal, setLoad);
    return () => visit.abort();
  }, [selection, fetchDictionary]);
  return load;
}
