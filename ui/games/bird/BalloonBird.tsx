import { memo } from "react";
import type { BalloonColour } from "./birdRules.ts";

/** One bird holding its balloon, the balloon showing the character to type. Sizes follow the window (CSS). */
export const BalloonBird = memo(function BalloonBird({ char, color }: { char: string; color: BalloonColour }) {
  return (
    <div className="balloon-bird" data-char={char}>
      <div
        className="balloon"
        style={{ background: `linear-gradient(to bottom, ${color.top}, ${color.bottom})`, borderColor: color.border }}
      >
        <span className="balloon-shine balloon-shine-large" />
        <span className="balloon-shine balloon-shine-small" />
        <span className={char.length > 1 ? "balloon-char balloon-char-long" : "balloon-char"}>{char}</span>
      </div>
      <span className="balloon-knot" style={{ borderBottomColor: color.border }} />
      <span className="balloon-string" />
      <svg className="balloon-bird-body" viewBox="0 0 78 56" aria-hidden="true">
        {/* Tail at the right, the bird faces left where the birds fly. */}
        <path d="M58 30 L76 20 L72 34 L77 44 L56 38 Z" fill="#f8fafc" stroke="#1f2937" strokeWidth="2" strokeLinejoin="round" />
        <ellipse cx="42" cy="34" rx="22" ry="15" fill="#f8fafc" stroke="#1f2937" strokeWidth="2" />
        <circle cx="20" cy="24" r="11" fill="#f8fafc" stroke="#1f2937" strokeWidth="2" />
        <path d="M10 22 L1 26 L10 29 Z" fill="#facc15" stroke="#1f2937" strokeWidth="1.5" strokeLinejoin="round" />
        <circle cx="17" cy="21" r="2.2" fill="#0f172a" />
        <path d="M19 13 Q21 8 25 12" fill="none" stroke="#ef4444" strokeWidth="3" strokeLinecap="round" />
        <path d="M36 30 Q46 6 60 14 Q52 26 44 34 Z" fill="#e2e8f0" stroke="#1f2937" strokeWidth="2" strokeLinejoin="round" />
      </svg>
    </div>
  );
});
