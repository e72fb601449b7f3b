import { readDictionaryEntries, type DictionaryEntry } from "./dictionaryEntry.ts";

export const dictionaryPath = "/englishtopwo.json";

/** The part of a fetch response the loader reads; the browser's `Response` fits it. */
export interface DictionaryResponse {
  readonly ok: boolean;
  readonly status?: number;
  json(): Promise<unknown>;
}

/** The request function; the browser's `fetch` fits it, tests pass a fake. */
export type DictionaryFetch = (path: string, init: { signal: AbortSignal }) => Promise<DictionaryResponse>;

/** How one screen turns the dictionary into its material. */
export interface DictionarySelection<Pool> {
  /** Whether an error status (for example 404) counts as a failed load on this screen. */
  readonly checksStatus: boolean;
  readonly select: (entries: readonly DictionaryEntry[]) => Pool;
}

/** What a screen learns about its dictionary request. */
export type DictionaryLoad<Pool> =
  | { readonly status: "loading" }
  | { readonly status: "loaded"; readonly pool: Pool }
  | DictionaryFailure;

/** A failed load, with what is known of its cause for screens that show it. */
export interface DictionaryFailure {
  readonly status: "failed";
  /** The error status of a response that a checking screen refused. */
  readonly httpStatus?: number;
  /** The message of the failure that stopped the load, when it had one. */
  readonly reason?: string;
}

async function fetchPool<Pool>(
  selection: DictionarySelection<Pool>,
  fetchDictionary: DictionaryFetch,
  signal: AbortSignal,
): Promise<DictionaryLoad<Pool>> {
  try {
    const response = await fetchDictionary(dictionaryPath, { signal });
    if (selection.checksStatus && !response.ok) {
      return response.status === undefined ? { status: "failed" } : { status: "failed", httpStatus: response.status };
    }
    const entries = readDictionaryEntries(await response.json());
    if (!entries) return { status: "failed" };
    return { status: "loaded", pool: selection.select(entries) };
  } catch (error) {
    // An unreachable file, a body that is not JSON or a selection that trips over odd data all leave
    // the screen on its fallback; only screens without one show the cause.
    return error instanceof Error && error.message !== "" ? { status: "failed", reason: error.message } : { status: "failed" };
  }
}

/**
 * Requests the dictionary once for one screen visit and reports the screen's pool, or a failure, to
 * `deliver`. Never rejects. Once `signal` is aborted nothing is delivered, so a result that arrives after
 * the screen was left is dropped.
 */
export async function loadDictionaryPool<Pool>(
  selection: DictionarySelection<Pool>,
  fetchDictionary: DictionaryFetch,
  signal: AbortSignal,
  deliver: (load: DictionaryLoad<Pool>) => void,
): Promise<void> {
  const load = await fetchPool(selection, fetchDictionary, signal);
  if (!signal.aborted) deliver(load);
}
