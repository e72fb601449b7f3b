import { describe, expect, it } from "vitest";
import { applyCompositeInput, nextExpectedUnit } from "./composite.ts";

describe("nextExpectedUnit", () => {
  it.each([
    ["\u1065\u103A", "", "\u1065\u103A"],
    ["\u1063\u103A", "", "\u1063\u103A"],
    ["\u1062\u103A", "", "\u1062\u103A"],
    ["\u1065\u1000", "", "\u1065"],
    ["\u1000\u101B\u103E", "x", "\u1061"],
    ["\u1000\u101B", "x", "\u101B"],
    ["\u1065\u103A", "x", "\u103A"],
    ["\u1000\u102D", "\u1000", "\u102D"],
    ["\u1000", "x", undefined],
    ["\u1000", "xy", undefined],
    ["", "", undefined],
  ])("target %j after typing %j asks for %j", (target, typed, expected) => {
    expect(nextExpectedUnit(target, typed)).toBe(expected);
  });
});

describe("applyCompositeInput", () => {
  it.each([
    ["RA completes RA + medial HA whatever the target", "\u1061", "\u101B", "\u1000", "",
      { newInput: "\u1000\u101B\u103E", newMappedInput: "\u1000\u1061", handled: true }],
    ["the base completes base + ASAT", "\u1065\u103A", "\u1065", "", "\u1065\u103A",
      { newInput: "\u1065", newMappedInput: "\u1065\u103A", handled: true }],
    ["the base completes base + ASAT after earlier text", "\u1063\u103A", "\u1063", "\u1000", "\u1000\u1063\u103A",
      { newInput: "\u1000\u1063", newMappedInput: "\u1000\u1063\u103A", handled: true }],
    ["U+1062 completes its ASAT unit", "\u1062\u103A", "\u1062", "", "\u1062\u103A",
      { newInput: "\u1062", newMappedInput: "\u1062\u103A", handled: true }],
    ["no ASAT follows in the target", "\u1065\u103A", "\u1065", "", "\u1065\u1000",
      { newInput: "", newMappedInput: "", handled: false }],
    ["another base was typed", "\u1065\u103A", "\u1063", "", "\u1065\u103A",
      { newInput: "", newMappedInput: "", handled: false }],
    ["the unit itself was typed", "\u1061", "\u1061", "\u1000", "\u1000\u101B\u103E",
      { newInput: "\u1000", newMappedInput: "\u1000", handled: false }],
    ["a plain unit is expected", "\u1065", "\u1065", "", "\u1065\u1000",
      { newInput: "", newMappedInput: "", handled: false }],
  ])("%s", (_behaviour, expected, typed, current, target, result) => {
    expect(applyCompositeInput(expected, typed, current, target)).toEqual(result);
  });
});
