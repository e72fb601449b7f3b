import { useMemo, useState } from "react";
import { keyboardNaturalSize } from "../keyboard/geometry.ts";
import { ScaledKeyboard } from "../keyboard/ScaledKeyboard.tsx";
import { useElementSize } from "../shell/useElementSize.ts";
import { heatColour, heatShades, hottestErrorRate, speedScale, type HeatMode } from "./heatMap.ts";
import type { ProgressRecord } from "./progressRecord.ts";

const legendSteps = [0, 0.25, 0.5, 0.75, 1];

function legendEnds(mode: HeatMode): [string, string] {
  return mode === "errors"
    ? ["no errors", `${Math.round(hottestErrorRate * 100)} % wrong or more`]
    : [`${speedScale.fast} ms or faster`, `${speedScale.slow} ms or slower`];
}

/** The on-screen keyboard tinted by each key's error rate or speed; top half Shift layer, bottom half plain. */
export function KeyHeatMap({ record }: { readonly record: ProgressRecord }) {
  const [mode, setMode] = useState<HeatMode>("errors");
  const [area, areaSize] = useElementSize<HTMLDivElement>();
  const shades = useMemo(() => heatShades(record, mode), [record, mode]);
  const scale = areaSize.width === 0 ? 1 : Math.min(1, (areaSize.width - 2) / keyboardNaturalSize.width);
  const [low, high] = legendEnds(mode);
  return (
    <section className="progress-card" aria-labelledby="progress-heat-title">
      <div className="progress-card-head">
        <h2 id="progress-heat-title" className="progress-card-title">
          Keys
        </h2>
        <div className="progress-toggle" role="group" aria-label="Heat map shows">
          <button type="button" aria-pressed={mode === "errors"} onClick={() => setMode("errors")}>
            Error rate
          </button>
          <button type="button" aria-pressed={mode === "speed"} onClick={() => setMode("speed")}>
            Speed
          </button>
        </div>
      </div>
      <div ref={area} className="progress-heat-area" data-testid="progress-heat-map" data-mode={mode}>
        <ScaledKeyboard scale={scale} keyShades={shades} />
      </div>
      <div className="progress-legend" aria-label="Legend">
        <span>{low}</span>
        <span className="progress-legend-scale" aria-hidden="true">
          {legendSteps.map((step) => (
            <span key={step} style={{ background: heatColour(step) }} />
          ))}
        </span>
        <span>{high}</span>
        <span className="progress-legend-note">Top half of a key: with Shift. Blank: not typed yet.</span>
      </div>
    </section>
  );
}
