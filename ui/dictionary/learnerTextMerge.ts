import { keptRemovals, learnerTextsVersion, mostTexts, type LearnerTextRecord, type SavedText } from "./learnerTextRecord.ts";

function latestById<T extends { readonly id: string }>(items: readonly T[], later: (x: T, y: T) => boolean): Map<string, T> {
  const byId = new Map<string, T>();
  for (const item of items) {
    const known = byId.get(item.id);
    if (known === undefined || later(item, known)) byId.set(item.id, item);
  }
  return byId;
}

/**
 * Two copies' texts taken together: of a text both hold, the later change; a text deleted after its last
 * change stays deleted. Newest first, within the store's bounds.
 */
export function mergeLearnerTexts(stored: LearnerTextRecord, own: LearnerTextRecord): LearnerTextRecord {
  const removals = latestById([...stored.removed, ...own.removed], (x, y) => x.at > y.at);
  const texts = [...latestById([...stored.texts, ...own.texts], (x, y) => x.changedAt >= y.changedAt).values()].filter(
    (saved) => !((removals.get(saved.id)?.at ?? -1) >= saved.changedAt),
  );
  return {
    version: learnerTextsVersion,
    texts: newestFirst(texts).slice(0, mostTexts),
    removed: [...removals.values()].sort((x, y) => y.at - x.at).slice(0, keptRemovals),
  };
}

/** Newest first; texts added at the same moment keep their order. */
export function newestFirst(texts: readonly SavedText[]): SavedText[] {
  return [...texts].sort((x, y) => y.addedAt - x.addedAt);
}
