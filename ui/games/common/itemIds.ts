interface WithId {
  readonly id: number;
}

/** Whether two lists hold the same items by id, in the same order, whatever else about them differs. */
export function sameItemIds(before: readonly WithId[], after: readonly WithId[]): boolean {
  return before.length === after.length && before.every((item, index) => item.id === after[index]!.id);
}
