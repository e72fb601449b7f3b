// @vitest-environment jsdom
import { act, renderHook, waitFor } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import type { DictionaryFetch, DictionarySelection } from "./loadDictionaryPool.ts";
import { useDictionary } from "./useDictionary.ts";

const meaningCount: DictionarySelection<number> = { checksStatus: true, select: (entries) => entries.length };
const body = JSON.stringify([{ word: "zero", verb: "n", meaning: "\u101D\u106D", const: "", source: "s" }]);

describe("useDictionary", () => {
  it("reports loading, then the screen's pool", async () => {
    const fetchDictionary: DictionaryFetch = async () => new Response(body);

    const { result } = renderHook(() => useDictionary(meaningCount, fetchDictionary));

    expect(result.current).toEqual({ status: "loading" });
    await waitFor(() => expect(result.current).toEqual({ status: "loaded", pool: 1 }));
  });

  it("cancels the request when the screen goes", async () => {
    let signal: AbortSignal | undefined;
    const fetchDictionary: DictionaryFetch = (_, init) => {
      signal = init.signal;
      return new Promise(() => {});
    };

    const { unmount } = renderHook(() => useDictionary(meaningCount, fetchDictionary));
    act(() => unmount());

    expect(signal?.aborted).toBe(true);
  });
});
