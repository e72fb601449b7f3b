import type { ProgressChannel, PublishedRecord } from "./progressRecorder.ts";

const databaseName = "lumbrasa-progress-channel";
const storeName = "latest";
const entryKey = "record";

function settled<T>(request: IDBRequest<T>): Promise<T> {
  return new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error ?? new Error("the request failed"));
  });
}

function openDatabase(): Promise<IDBDatabase> {
  const request = indexedDB.open(databaseName, 1);
  request.onupgradeneeded = () => request.result.createObjectStore(storeName);
  return settled(request);
}

function isPublished(value: unknown): value is PublishedRecord {
  const fields = value as Partial<PublishedRecord> | undefined;
  return typeof fields?.stamp === "string" && typeof fields.text === "string";
}

/**
 * The channel in the profile's indexed database: unlike local storage, which each running copy keeps to
 * itself, every copy reads what the others last put there.
 */
export function indexedDbChannel(): ProgressChannel {
  let database: Promise<IDBDatabase> | undefined;
  const withStore = async <T>(mode: IDBTransactionMode, ask: (store: IDBObjectStore) => IDBRequest<T>): Promise<T> => {
    database ??= openDatabase();
    try {
      return await settled(ask((await database).transaction(storeName, mode).objectStore(storeName)));
    } catch (error) {
      database = undefined; // opened afresh next time
      throw error;
    }
  };
  return {
    latest: async () => {
      const value = await withStore("readonly", (store) => store.get(entryKey));
      return isPublished(value) ? value : undefined;
    },
    publish: (record) => void withStore("readwrite", (store) => store.put(record, entryKey)).catch(() => undefined),
  };
}
