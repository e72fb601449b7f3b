import { memo } from "react";
import { seaPalette, type CreatureVariant } from "./seaRules.ts";

interface SeaCreatureViewProps {
  readonly word: string;
  readonly tokens: readonly string[];
  readonly progress: number;
  readonly isTarget: boolean;
  readonly colorIndex: number;
  readonly variant: CreatureVariant;
}

function tokenClass(index: number, progress: number): string {
  if (index < progress) return "sea-token-typed";
  return index === progress ? "sea-token-next" : "sea-token-rest";
}

/** One sea animal with its word bubble; typed tokens turn green, the next one stands out. */
export const SeaCreatureView = memo(function SeaCreatureView({
  word,
  tokens,
  progress,
  isTarget,
  colorIndex,
  variant,
}: SeaCreatureViewProps) {
  const colours = seaPalette[colorIndex] ?? seaPalette[0]!;
  return (
    <div className="sea-creature" data-word={word} data-target={isTarget}>
      <div className={isTarget ? "sea-bubble sea-bubble-target" : "sea-bubble"}>
        <span className={word.length > 7 ? "sea-word sea-word-long" : "sea-word"}>
          {tokens.map((token, index) => (
            <span key={index} className={tokenClass(index, progress)}>
              {token}
            </span>
          ))}
        </span>
      </div>
      <svg className="sea-animal" viewBox="0 0 150 78" aria-hidden="true">
        <AnimalShape variant={variant} fill={colours.fill} stroke={colours.stroke} accent={colours.accent} />
      </svg>
    </div>
  );
});

function AnimalShape({ variant, fill, stroke, accent }: { variant: CreatureVariant; fill: string; stroke: string; accent: string }) {
  const outline = { stroke, strokeWidth: 4, strokeLinejoin: "round" as const };
  switch (variant) {
    case "fish":
      return (
        <g>
          <path d="M108 39 L146 14 L138 39 L146 64 Z" fill={fill} {...outline} />
          <ellipse cx="66" cy="39" rx="50" ry="30" fill={fill} {...outline} />
          <path d="M70 16 Q86 26 80 39 Q86 52 70 62 Q92 56 96 39 Q92 22 70 16 Z" fill={accent} />
          <circle cx="36" cy="33" r="9" fill="#fff" stroke={stroke} strokeWidth="2" />
          <circle cx="34" cy="33" r="4.5" fill="#0f172a" />
        </g>
      );
    case "turtle":
      return (
        <g>
          <ellipse cx="52" cy="64" rx="14" ry="8" fill={fill} {...outline} />
          <ellipse cx="102" cy="64" rx="14" ry="8" fill={fill} {...outline} />
          <circle cx="24" cy="38" r="15" fill={fill} {...outline} />
          <circle cx="19" cy="34" r="3.5" fill="#0f172a" />
          <ellipse cx="80" cy="40" rx="46" ry="27" fill={fill} {...outline} />
          <path d="M80 20 L98 32 L92 52 L68 52 L62 32 Z" fill={accent} stroke={stroke} strokeWidth="2" />
          <path d="M62 32 L44 30 M98 32 L116 30 M68 52 L58 62 M92 52 L102 62" stroke={stroke} strokeWidth="2" />
        </g>
      );
    case "jelly":
      return (
        <g>
          {[47, 61, 75, 89, 103].map((x) => (
            <path key={x} d={`M${x} 44 Q${x - 6} 56 ${x} 64 Q${x + 6} 70 ${x} 76`} fill="none" stroke={stroke} strokeWidth="4" strokeLinecap="round" />
          ))}
          <path d="M35 46 Q35 4 75 4 Q115 4 115 46 Z" fill={fill} {...outline} />
          <path d="M55 16 Q64 10 74 12" fill="none" stroke={accent} strokeWidth="4" strokeLinecap="round" />
          <circle cx="64" cy="30" r="4" fill="#0f172a" />
          <circle cx="86" cy="30" r="4" fill="#0f172a" />
        </g>
      );
  }
}
