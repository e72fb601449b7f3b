/** A record as one copy of the program wrote it; each write has a stamp of its own. */
export interface PublishedRecord {
  readonly stamp: string;
  readonly text: string;
}

/**
 * Where the copies of the program on one profile leave their latest record for each other: each copy's
 * local storage is its own until it starts again, so it cannot serve.
 */
export interface SharedChannel {
  latest(): Promise<PublishedRecord | undefined>;
  publish(record: PublishedRecord): void;
}

/** For a copy that keeps to itself: where there is no shared channel, and in tests of one copy. */
export const noChannel: SharedChannel = { latest: () => Promise.resolve(undefined), publish: () => undefined };

const storeName = "latest";
const entryKey = "record";

function settled<T>(request: IDBRequest<T>): Promise<T> {
  return new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error ?? new Error("the request failed"));
  });
}

function openDatabase(databaseName: string): Promise<IDBDatabase> {
  const request = indexedDB.open(databaseName, 1);
  request.onupgradeneeded = () => request.result.createObjectStore(storeName);
  return settled(request);
}

function isPublished(value: unknown): value is PublishedRecord {
  const fields = value as Partial<PublishedRecord> | undefined;
  return typeof fields?.stamp === "string" && typeof fields.text === "string";
}

/**
 * The channel in the profile's indexed database `databaseName`: unlike local storage, which each running copy
 * keeps to itself, every copy reads what the others last put there.
 */
function indexedDbChannel(databaseName: string): SharedChannel {
  let database: Promise<IDBDatabase> | undefined;
  const withStore = async <T>(mode: IDBTransactionMode, ask: (store: IDBObjectStore) => IDBRequest<T>): Promise<T> => {
    database ??= openDatabase(databaseName);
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

/** The shared channel of the running page, or none where the web view has no indexed database. */
export function browserChannel(databaseName: string): SharedChannel {
  return typeof indexedDB === "undefined" ? noChannel : indexedDbChannel(databaseName);
}
