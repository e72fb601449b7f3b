import { describe, expect, it } from "vitest";
import { keptSetAsideCopies, setAsideKeyOf } from "../shell/keptStorage.ts";
import { noChannel, type PublishedRecord, type SharedChannel } from "../shell/sharedChannel.ts";
import { learnerTextsVersion, longestText, mostTexts } from "./learnerTextRecord.ts";
import { learnerTextsSetAsideKey, learnerTextsStorageKey, LearnerTextStore } from "./learnerTextStore.ts";

const karen = "\u1000\u102D \u1015\u102F\u104B"; // ကိ ပု။
const other = "\u1010\u1031 \u1019\u102C\u104B";

/** Local storage holding at most `room` characters of values, as a full profile refuses more. */
function fakeStorage(items: Record<string, string> = {}, room = Infinity) {
  return {
    items,
    getItem: (key: string) => items[key] ?? null,
    setItem(key: string, value: string) {
      const others = Object.entries(items).filter(([name]) => name !== key).reduce((sum, [, text]) => sum + text.length, 0);
      if (others + value.length > room) throw new DOMException("full", "QuotaExceededError");
      items[key] = value;
    },
  };
}

let seed = 0;
function storeOn(storage = fakeStorage(), channel: SharedChannel = noChannel, clock = { now: 1_700_000_000_000 }) {
  return new LearnerTextStore({ storage, date: () => clock.now, random: () => (seed = (seed + 0.6180339887) % 1), channel });
}

const stored = (texts: object[], removed: object[] = []) => JSON.stringify({ version: learnerTextsVersion, texts, removed });
const savedText = { id: "a1", title: "Song", text: `${karen}\n${other}`, addedAt: 5, changedAt: 5 };

describe("LearnerTextStore on start", () => {
  it("reads the stored texts with their exercises", () => {
    const store = storeOn(fakeStorage({ [learnerTextsStorageKey]: stored([savedText]) }));
    expect(store.texts()).toEqual([{ id: "a1", title: "Song", text: savedText.text, exercises: [karen, other], addedAt: 5 }]);
    expect(store.notice).toBeUndefined();
  });

  it.each([
    { name: "unreadable data", data: "{broken" },
    { name: "data of a newer version", data: JSON.stringify({ version: learnerTextsVersion + 1, texts: [] }) },
    { name: "a text without a title", data: stored([{ ...savedText, title: "" }]) },
    { name: "two texts under one id", data: stored([savedText, { ...savedText, title: "Again" }]) },
    { name: "a text over the bound", data: stored([{ ...savedText, text: "\u1000".repeat(longestText + 1) }]) },
  ])("sets $name aside, starts empty and says so", ({ data }) => {
    const storage = fakeStorage({ [learnerTextsStorageKey]: data });
    const store = storeOn(storage);
    expect(store.texts()).toEqual([]);
    expect(store.notice).toMatch(/kept aside/);
    expect(storage.items[learnerTextsSetAsideKey]).toBe(data);
  });

  it("saves nothing over unreadable data it could not set aside", async () => {
    const items: Record<string, string> = { [learnerTextsStorageKey]: "{broken" };
    for (let index = 0; index < keptSetAsideCopies; index += 1) items[setAsideKeyOf(learnerTextsSetAsideKey, index)] = `{old ${index}`;
    const store = storeOn(fakeStorage(items));

    expect(await store.add([{ title: "New", text: karen }])).toMatchObject({ saved: false, reason: expect.stringMatching(/no room/) });
    expect(items[learnerTextsStorageKey]).toBe("{broken");
  });
});

describe("LearnerTextStore changes", () => {
  it("adds, renames, edits and deletes, newest first, each written at once and read back by a new copy", async () => {
    const storage = fakeStorage();
    const clock = { now: 1000 };
    const store = storeOn(storage, noChannel, clock);
    const { ids: [first] = [] } = await store.add([{ title: "First", text: karen }]);
    clock.now = 2000;
    const { ids: [second] = [] } = await store.add([{ title: "Second", text: other }]);
    await store.rename(first!, "Renamed");
    await store.edit(second!, `${other}\n${karen}`);

    const reopened = storeOn(storage);
    expect(reopened.texts().map(({ title, exercises }) => ({ title, exercises }))).toEqual([
      { title: "Second", exercises: [other, karen] },
      { title: "Renamed", exercises: [karen] },
    ]);

    const { removed } = await store.remove(second!);
    expect(storeOn(storage).texts().map((text) => text.title)).toEqual(["Renamed"]);
    await store.restore(removed!);
    expect(storeOn(storage).texts().map((text) => text.id)).toEqual([second, first]);
  });

  it("gives every text an id of its own, never one of a deleted text", async () => {
    const store = storeOn(fakeStorage(), noChannel);
    const { ids = [] } = await store.add([{ title: "A", text: karen }, { title: "A", text: karen }]);
    await store.remove(ids[0]!);
    const { ids: later = [] } = await store.add([{ title: "B", text: karen }]);
    expect(new Set([...ids, ...later]).size).toBe(3);
  });

  it.each([
    { name: "a full storage", storage: () => fakeStorage({}, 100), texts: [{ title: "Long", text: karen.repeat(20) }], reason: "the storage is full" },
    { name: "more texts than the store holds", storage: () => fakeStorage(), texts: Array.from({ length: mostTexts + 1 }, () => ({ title: "T", text: karen })), reason: `there is room for ${mostTexts} texts` },
    { name: "more characters than the store holds", storage: () => fakeStorage(), texts: Array.from({ length: 6 }, () => ({ title: "Book", text: "\u1000".repeat(longestText) })), reason: "all texts together may hold 1,000,000 characters" },
  ])("refuses $name, saying why and changing nothing", async ({ storage, texts, reason }) => {
    const store = storeOn(storage());
    expect(await store.add(texts)).toEqual({ saved: false, reason });
    expect(store.texts()).toEqual([]);
  });

  it("refuses to change a text that another window deleted meanwhile", async () => {
    const store = storeOn(fakeStorage({ [learnerTextsStorageKey]: stored([savedText]) }));
    await store.remove("a1");
    expect(await store.rename("a1", "Gone")).toMatchObject({ saved: false });
    expect(store.texts()).toEqual([]);
  });
});

describe("LearnerTextStore with two copies of the program open", () => {
  function twoCopies() {
    let published: PublishedRecord | undefined;
    const channel: SharedChannel = { latest: () => Promise.resolve(published), publish: (record) => void (published = record) };
    const clock = { now: 1000 };
    return { clock, first: storeOn(fakeStorage(), channel, clock), second: storeOn(fakeStorage(), channel, clock) };
  }

  it("keeps what each adds, and what one deletes stays deleted", async () => {
    const { clock, first, second } = twoCopies();
    const { ids: [kept] = [] } = await first.add([{ title: "From the first", text: karen }]);
    clock.now += 1;
    const { ids: [dropped] = [] } = await second.add([{ title: "From the second", text: other }]);
    clock.now += 1;
    await first.remove(kept!);
    clock.now += 1;
    await second.rename(dropped!, "Renamed in the second");
    await first.takeInOtherWrites();

    expect(first.texts().map((text) => text.title)).toEqual(["Renamed in the second"]);
    expect(second.texts().map((text) => text.title)).toEqual(["Renamed in the second"]);
  });

  it("keeps its own text when another copy wrote at the same moment without having seen it", async () => {
    let published: PublishedRecord | undefined;
    const held: PublishedRecord[] = [];
    const channel: SharedChannel = { latest: () => Promise.resolve(published), publish: (record) => void held.push(record) };
    const first = storeOn(fakeStorage(), channel);
    const second = storeOn(fakeStorage(), channel);
    await first.add([{ title: "From the first", text: karen }]);
    await second.add([{ title: "From the second", text: other }]);
    for (const record of held) published = record; // the second's write lands last

    await first.takeInOtherWrites();
    expect(first.texts().map((text) => text.title).sort()).toEqual(["From the first", "From the second"]);
  });

  it("takes a text restored after a deletion in another copy", async () => {
    const { clock, first, second } = twoCopies();
    const { ids: [id] = [] } = await first.add([{ title: "Song", text: karen }]);
    await second.takeInOtherWrites();
    clock.now += 1;
    const { removed } = await second.remove(id!);
    clock.now += 1;
    await second.restore(removed!);
    await first.takeInOtherWrites();
    expect(first.texts().map((text) => text.id)).toEqual([id]);
  });
});
