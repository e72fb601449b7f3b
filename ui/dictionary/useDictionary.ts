import { useEffect, useState } from "react";
import {
  loadDictionaryPool,
  type DictionaryFetch,
  type DictionaryLoad,
  type DictionarySelection,
} from "./loadDictionaryPool.ts";

const browserFetch: DictionaryFetch = (path, init) => fetch(path, init);

/**
 * Loads the dictionary once per visit of the calling screen and returns its pool as it arrives. Pass a
 * selection defined once at module level: a new selection object means a new request.
 */
export function useDictionary<Pool>(
  selection: DictionarySelection<Pool>,
  fetchDictionary: DictionaryFetch = browserFetch,
): DictionaryLoad<Pool> {
  const [load, setLoad] = useState<DictionaryLoad<Pool>>({ status: "loading" });
  useEffect(() => {
    const visit = new AbortController();
    void loadDictionaryPool(selection, fetchDictionary, visit.signal, setLoad);
    return () => visit.abort();
  }, [selection, fetchDictionary]);
  return load;
}
