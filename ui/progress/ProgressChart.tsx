import { useEffect, useMemo, useState, type ComponentType } from "react";
import { progressScreens, type ProgressScreen } from "../shell/progressPort.ts";
import { useElementSize } from "../shell/useElementSize.ts";
import { chartSeries, hasChartPoints } from "./chartSeries.ts";
import type { ProgressRecord } from "./progressRecord.ts";
import { screenNames } from "./progressTotals.ts";
import type { UPlotChartProps } from "./UPlotChart.tsx";

type ChartLibrary = { readonly kind: "loading" | "failed" } | { readonly kind: "ready"; readonly Chart: ComponentType<UPlotChartProps> };

// Loaded once, on first need. A library that fails to load or to start leaves the rest of the screen working.
let library: ChartLibrary = { kind: "loading" };
let loading: Promise<ChartLibrary> | undefined;

function loadChartLibrary(): Promise<ChartLibrary> {
  loading ??= import("./UPlotChart.tsx").then(
    (module): ChartLibrary => ({ kind: "ready", Chart: module.UPlotChart }),
    (): ChartLibrary => ({ kind: "failed" }),
  );
  return loading.then((loaded) => (library = loaded));
}

function useChartLibrary(wanted: boolean): [ChartLibrary, () => void] {
  const [current, setCurrent] = useState(library);
  useEffect(() => {
    if (!wanted || current.kind !== "loading") return undefined;
    let mounted = true;
    void loadChartLibrary().then((loaded) => mounted && setCurrent(loaded));
    return () => {
      mounted = false;
    };
  }, [wanted, current.kind]);
  return [current, () => setCurrent({ kind: "failed" })];
}

function firstScreenWithResults(record: ProgressRecord): ProgressScreen {
  return progressScreens.find((screen) => hasChartPoints(record, screen)) ?? "lesson";
}

/** Net WPM and accuracy over time for one screen at a time. */
export function ProgressChart({ record }: { readonly record: ProgressRecord }) {
  const [chosen, setChosen] = useState<ProgressScreen | undefined>(undefined);
  const firstScreen = useMemo(() => firstScreenWithResults(record), [record]);
  const screen = chosen ?? firstScreen;
  const series = useMemo(() => chartSeries(record, screen), [record, screen]);
  const empty = series[0].length === 0;
  const [library, failed] = useChartLibrary(!empty);
  const [area, areaSize] = useElementSize<HTMLDivElement>();
  return (
    <section className="progress-card" aria-labelledby="progress-chart-title">
      <div className="progress-card-head">
        <h2 id="progress-chart-title" className="progress-card-title">
          Speed and accuracy
        </h2>
        <label className="visually-hidden" htmlFor="progress-chart-screen">
          Screen
        </label>
        <select
          id="progress-chart-screen"
          className="modern-select"
          value={screen}
          onChange={(event) => setChosen(event.target.value as ProgressScreen)}
        >
          {progressScreens.map((name) => (
            <option key={name} value={name}>
              {screenNames[name]}
            </option>
          ))}
        </select>
      </div>
      <div ref={area} className="progress-chart" data-testid="progress-chart">
        {empty ? (
          <p className="progress-empty">Nothing finished here yet.</p>
        ) : library.kind === "failed" ? (
          <p className="progress-empty">The chart cannot be shown here.</p>
        ) : (
          library.kind === "ready" && <library.Chart series={series} width={areaSize.width} onFailure={failed} />
        )}
      </div>
    </section>
  );
}
