// @vitest-environment jsdom
import { cleanup, render, waitFor } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { OnScreenKeyboard, type OnScreenKeyboardProps } from "./OnScreenKeyboard.tsx";

afterEach(cleanup);

function litKeys(container: HTMLElement): string[] {
  return Array.from(container.querySelectorAll('[data-lit="true"]'), (key) => key.getAttribute("data-key") ?? "").sort();
}

function keyElement(container: HTMLElement, dataKey: string): HTMLElement {
  const element = Array.from(container.querySelectorAll<HTMLElement>("[data-key]")).find(
    (candidate) => candidate.dataset.key === dataKey,
  );
  if (!element) throw new Error(`no key ${dataKey}`);
  return element;
}

describe("OnScreenKeyboard lighting", () => {
  it.each<[string, OnScreenKeyboardProps, string[]]>([
    ["Shift layer of a left-hand key: right Shift", { currentKey: "\u1061" }, ["ShiftRight", "a"]],
    ["Shift layer of a right-hand key: left Shift", { currentKey: "\u101B" }, ["7", "ShiftLeft"]],
    ["multi-code-point output of a right-hand key", { currentKey: "\u1069\u1037" }, ["ShiftLeft", "y"]],
    ["single mark on the Shift layer of Q", { currentKey: "\u1069" }, ["ShiftRight", "q"]],
    ["text on both layers: its Shift layer", { currentKey: "\u2019" }, ["ShiftLeft", "]"]],
    ["unshifted slash output", { currentKey: "?" }, ["/"]],
    ["shifted slash output", { currentKey: "/" }, ["/", "ShiftLeft"]],
    ["lower layer: no Shift", { currentKey: "\u1006" }, ["q"]],
    ["whole five-code-point output only", { currentKey: "\u1016\u103B\u102D\u1069\u1037" }, ["`"]],
    ["composite target replaces the unit", { currentKey: "\u103D", compositeExpected: "\u103D\u1037" }, ["ShiftRight", "`"]],
    [
      "composite-only compare draws the same",
      { currentKey: "\u103D", compositeExpected: "\u103D\u1037", compositeOnly: true },
      ["ShiftRight", "`"],
    ],
    ["untyped composite \u1065\u103A", { currentKey: "\u1065\u103A" }, []],
    ["untyped composite \u1063\u103A", { currentKey: "\u1063\u103A" }, []],
    ["untyped composite \u1062\u103A", { currentKey: "\u1062\u103A" }, []],
    ["space", { currentKey: " " }, ["Space"]],
    ["space follows the unit, not the composite", { currentKey: " ", compositeExpected: "\u1061" }, ["ShiftRight", "Space", "a"]],
    ["no target, both flags", { highlightLeftShift: true, highlightRightShift: true }, ["ShiftLeft", "ShiftRight"]],
    ["flag adds to the automatic Shift", { currentKey: "\u1061", highlightLeftShift: true }, ["ShiftLeft", "ShiftRight", "a"]],
    ["a held Shift lights nothing by itself", { shiftPressed: true }, []],
    ["no target", {}, []],
    ["empty target", { currentKey: "" }, []],
  ])("%s", (_case, props, expected) => {
    const { container } = render(<OnScreenKeyboard {...props} />);
    expect(litKeys(container)).toEqual([...expected].sort());
  });

  it("moves the light to the new target a frame later, without replacing the key faces", async () => {
    const { container, rerender } = render(<OnScreenKeyboard currentKey={"\u1061"} />);
    const legendOfA = keyElement(container, "a").firstElementChild;

    rerender(<OnScreenKeyboard currentKey={"\u101B"} />);

    expect(litKeys(container)).toEqual(["ShiftRight", "a"]);
    await waitFor(() => expect(litKeys(container)).toEqual(["7", "ShiftLeft"]));
    expect(keyElement(container, "a").firstElementChild).toBe(legendOfA);
  });
});

describe("OnScreenKeyboard picture", () => {
  it("draws five rows with the keys and widths of a US keyboard", () => {
    const { container } = render(<OnScreenKeyboard />);

    const rows = Array.from(container.querySelectorAll(".osk-row"), (row) =>
      Array.from(row.querySelectorAll<HTMLElement>("[data-key]"), (key) => `${key.dataset.key}:${key.style.width}`),
    );

    const characters = (keys: string) => Array.from(keys, (key) => `${key}:40px`);
    expect(rows).toEqual([
      [...characters("`1234567890-="), "Backspace:76px"],
      ["Tab:58px", ...characters("qwertyuiop[]\\")],
      ["CapsLock:68px", ...characters("asdfghjkl;'"), "Enter:76px"],
      ["ShiftLeft:68px", ...characters("zxcvbnm,./"), "ShiftRight:68px"],
      ["ControlLeft:56px", "MetaLeft:56px", "AltLeft:56px", "Space:200px", "AltRight:56px", "Fn:56px", "ControlRight:56px"],
    ]);
  });

  it.each([
    ["a letter key", "q", ["Q", "\u25CC\u1069", "q", "\u1006"]],
    ["marks on a dotted circle", "s", ["S", "\u25CC\u103E", "s", "\u25CC\u103B"]],
    ["a punctuation key", "'", ['"', "\u201D", "'", "\u201D"]],
    ["the reversed slash key", "/", ["?", "/", "/", "?"]],
    ["a multi-code-point output", "`", ["~", "\u25CC\u103D\u1037", "`", "\u1016\u103B\u102D\u1069\u1037"]],
  ])("shows US legends and both Karen layers on %s", (_case, dataKey, corners) => {
    const { container } = render(<OnScreenKeyboard />);

    const legend = keyElement(container, dataKey).querySelectorAll(".osk-legend > span");

    expect(Array.from(legend, (corner) => corner.textContent)).toEqual(corners);
  });

  it("labels the special keys", () => {
    const { container } = render(<OnScreenKeyboard />);

    const labels = ["Tab", "CapsLock", "Enter", "ShiftLeft", "ShiftRight", "ControlLeft", "AltLeft", "Space", "AltRight", "Fn", "ControlRight"].map(
      (dataKey) => keyElement(container, dataKey).textContent,
    );

    expect(labels).toEqual(["Tab", "Caps", "Enter", "Shift", "Shift", "Ctrl", "Alt", "Space", "Alt", "Fn", "Ctrl"]);
    expect(keyElement(container, "MetaLeft").querySelectorAll("svg rect")).toHaveLength(4);
  });
});
