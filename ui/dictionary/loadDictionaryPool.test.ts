import { describe, expect, it, vi } from "vitest";
import {
  dictionaryPath,
  loadDictionaryPool,
  type DictionaryFetch,
  type DictionaryLoad,
  type DictionarySelection,
} from "./loadDictionaryPool.ts";
import { practiceSelection } from "./screenSelections.ts";

const meanings: DictionarySelection<string[]> = {
  checksStatus: true,
  select: (entries) => entries.map((entry) => entry.meaning),
};

function answering(body: string, status = 200): DictionaryFetch {
  return async () => new Response(body, { status });
}

async function load<Pool>(
  selection: DictionarySelection<Pool>,
  fetchDictionary: DictionaryFetch,
): Promise<DictionaryLoad<Pool>[]> {
  const delivered: DictionaryLoad<Pool>[] = [];
  await loadDictionaryPool(selection, fetchDictionary, new AbortController().signal, (result) => {
    delivered.push(result);
  });
  return delivered;
}

const oneRecord = JSON.stringify([{ word: "zero", verb: "n", meaning: "\u101D\u106D", const: "", source: "s" }]);

describe("loading the dictionary for a screen", () => {
  it("requests the dictionary file and delivers the screen's pool once", async () => {
    const fetchDictionary = vi.fn(answering(oneRecord));

    const delivered = await load(meanings, fetchDictionary);

    expect(fetchDictionary).toHaveBeenCalledWith(dictionaryPath, expect.objectContaining({ signal: expect.any(AbortSignal) }));
    expect(delivered).toEqual([{ status: "loaded", pool: ["\u101D\u106D"] }]);
  });

  it.each([
    ["a screen that checks the status", true, { status: "failed", httpStatus: 404 }],
    ["a screen that reads any answer", false, { status: "loaded", pool: ["\u101D\u106D"] }],
  ])("treats an error status with a dictionary body as %s does", async (_, checksStatus, expected) => {
    const delivered = await load({ ...meanings, checksStatus }, answering(oneRecord, 404));

    expect(delivered).toEqual([expected]);
  });

  it.each([
    ["an error page", "<html>Not found</html>"],
    ["an object at the top level", '{"word": "zero"}'],
    ["a record that is not an object", '[{"meaning": "a"}, 7]'],
    ["a null record", "[null]"],
    ["a record that is a list", '[["zero", "n"]]'],
    ["a meaning that is not text", '[{"word": "zero", "meaning": 12}]'],
  ])("fails on %s, whichever rule the screen has", async (_, body) => {
    for (const checksStatus of [true, false]) {
      const [delivered] = await load({ ...meanings, checksStatus }, answering(body));
      expect(delivered).toMatchObject({ status: "failed" });
      expect(delivered).not.toHaveProperty("httpStatus");
    }
  });

  it("reads an absent or null meaning as empty and other odd members as empty text", async () => {
    const body = '[{"word": "a"}, {"word": 5, "meaning": null}, {"word": "b", "meaning": "\u1000"}]';

    const delivered = await load(practiceSelection, answering(body));

    expect(delivered).toEqual([
      { status: "loaded", pool: [{ word: "b", verb: "", meaning: "\u1000", const: "", source: "" }] },
    ]);
  });

  it("fails when the request itself fails or the selection trips over the data", async () => {
    const unreachable: DictionaryFetch = async () => {
      throw new TypeError("Failed to fetch");
    };
    const tripping: DictionarySelection<never> = {
      checksStatus: true,
      select: () => {
        throw new RangeError("odd data");
      },
    };

    expect(await load(meanings, unreachable)).toEqual([{ status: "failed", reason: "Failed to fetch" }]);
    expect(await load(tripping, answering(oneRecord))).toEqual([{ status: "failed", reason: "odd data" }]);
  });

  it("drops a result that arrives after the screen was left", async () => {
    const visit = new AbortController();
    let answer: (response: Response) => void = () => {};
    const slow: DictionaryFetch = () => new Promise((resolve) => (answer = resolve));
    const deliver = vi.fn();

    const loading = loadDictionaryPool(meanings, slow, visit.signal, deliver);
    visit.abort();
    answer(new Response(oneRecord));
    await loading;

    expect(deliver).not.toHaveBeenCalled();
  });
});
