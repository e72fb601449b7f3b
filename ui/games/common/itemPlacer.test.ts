// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { itemPlacer } from "./itemPlacer.ts";

interface Dot {
  readonly id: number;
  readonly x: number;
}

function placerOver(dots: { current: Dot[] }) {
  return itemPlacer(
    () => dots.current,
    (element, dot: Dot) => {
      element.style.left = `${dot.x}px`;
    },
  );
}

describe("placing moving items on their elements", () => {
  it("places an element as it appears at its item's newest place, then moves it with every frame", () => {
    const dots = { current: [{ id: 1, x: 10 }] };
    const placer = placerOver(dots);
    const element = document.createElement("span");
    dots.current = [{ id: 1, x: 12 }];

    placer.refFor(1)(element);
    const appeared = element.style.left;
    placer.placeAll([{ id: 1, x: 15 }]);

    expect([appeared, element.style.left]).toEqual(["12px", "15px"]);
  });

  it("leaves an element alone once it is gone and ignores items not shown yet", () => {
    const dots = { current: [{ id: 1, x: 10 }] };
    const placer = placerOver(dots);
    const gone = document.createElement("span");
    const forget = placer.refFor(1)(gone);

    forget?.();
    placer.placeAll([
      { id: 1, x: 50 },
      { id: 2, x: 60 },
    ]);

    expect(gone.style.left).toBe("10px");
  });

  it("hands out the same ref for an id while its element is shown, so a render does not re-attach it", () => {
    const placer = placerOver({ current: [] });
    const ref = placer.refFor(3);
    ref(document.createElement("span"));

    expect(placer.refFor(3)).toBe(ref);
    expect(placer.refFor(4)).not.toBe(ref);
  });
});
