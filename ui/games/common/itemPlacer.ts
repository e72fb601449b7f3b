/** Writes where an item is now onto the element that shows it. */
export type PlaceItem<Item> = (element: HTMLElement, item: Item) => void;

/** A ref callback that forgets its element again through the cleanup it returns. */
export type ItemRef = (element: HTMLElement | null) => (() => void) | undefined;

export interface ItemPlacer<Item> {
  /** The ref for the element of the item with this id: the same function while that element is shown. */
  readonly refFor: (id: number) => ItemRef;
  /** Moves the element of every listed item that is shown to where the item is now. */
  readonly placeAll: (items: readonly Item[]) => void;
}

/**
 * Moving items whose elements are moved without a render: a frame places every shown element straight
 * from the newest items, and an element that appears is placed at once from `itemsNow()`, so it never
 * shows a position older than the frame's.
 */
export function itemPlacer<Item extends { readonly id: number }>(
  itemsNow: () => readonly Item[],
  place: PlaceItem<Item>,
): ItemPlacer<Item> {
  const elements = new Map<number, HTMLElement>();
  const refs = new Map<number, ItemRef>();

  const refFor = (id: number): ItemRef => {
    const known = refs.get(id);
    if (known) return known;
    const ref: ItemRef = (element) => {
      if (!element) return undefined;
      elements.set(id, element);
      refs.set(id, ref);
      const item = itemsNow().find((candidate) => candidate.id === id);
      if (item) place(element, item);
      return () => {
        if (elements.get(id) === element) elements.delete(id);
        if (refs.get(id) === ref) refs.delete(id);
      };
    };
    refs.set(id, ref);
    return ref;
  };

  const placeAll = (items: readonly Item[]) => {
    for (const item of items) {
      const element = elements.get(item.id);
      if (element) place(element, item);
    }
  };

  return { refFor, placeAll };
}
