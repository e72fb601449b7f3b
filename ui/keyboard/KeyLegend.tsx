import { memo } from "react";
import { keyLayout, shiftedKeyValues, type LayoutKey } from "./layout.ts";
import "./OnScreenKeyboard.css";

const dottedCircle = "\u25CC";
const leadingCombiningMark = /^\p{M}/u;

/** A label that starts with a combining mark is shown on a dotted circle so the mark stays legible. */
function legibleLabel(text: string): string {
  return leadingCombiningMark.test(text) ? dottedCircle + text : text;
}

interface KeyLegendProps {
  readonly layoutKey: LayoutKey;
}

/** The face of a character key: US legends on the left, the two Karen layers on the right. */
export const KeyLegend = memo(function KeyLegend({ layoutKey }: KeyLegendProps) {
  const { lower, upper } = keyLayout[layoutKey];
  return (
    <span className="osk-legend">
      <span className="osk-legend-us">{shiftedKeyValues[layoutKey]}</span>
      <span className="osk-legend-upper" lang="pwo">{legibleLabel(upper)}</span>
      <span className="osk-legend-us">{layoutKey}</span>
      <span className="osk-legend-lower" lang="pwo">{legibleLabel(lower)}</span>
    </span>
  );
});
