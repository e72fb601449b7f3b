import { useEffect, useMemo, useRef, useState } from "react";
import uPlot from "uplot";
import "uplot/dist/uPlot.min.css";
import { progressScreens, type ProgressScreen } from "../shell/progressPort.ts";
import { useElementSize } from "../shell/useElementSize.ts";
import { chartSeries, type ChartSeries } from "./chartSeries.ts";
import type { ProgressRecord } from "./progressRecord.ts";
import { screenNames } from "./progressTotals.ts";

const chartHeight = 220;
// Mid-tone colours read on the light and the dark theme alike, so the chart need not follow the theme.
const axisColour = "#94a3b8";
const gridColour = "rgba(148, 163, 184, 0.25)";

function axis(scale: string, side: 1 | 3 | undefined, label: string): uPlot.Axis {
  return { scale, side, label, stroke: axisColour, grid: { stroke: gridColour, width: 1 }, ticks: { stroke: gridColour } };
}

function chartOptions(width: number): uPlot.Options {
  return {
    width,
    height: chartHeight,
    scales: { x: { time: true }, "%": { range: [0, 100] } },
    series: [
      {},
      { label: "Net WPM", scale: "wpm", stroke: "#4c6ef5", width: 2, points: { size: 6 } },
      { label: "Accuracy %", scale: "%", stroke: "#10b981", width: 2, points: { size: 6 } },
    ],
    axes: [
      { stroke: axisColour, grid: { stroke: gridColour, width: 1 }, ticks: { stroke: gridColour } },
      axis("wpm", 3, "WPM"),
      { ...axis("%", 1, "%"), grid: { show: false } },
    ],
  };
}

function UPlotChart({ series, width }: { readonly series: ChartSeries; readonly width: number }) {
  const holder = useRef<HTMLDivElement>(null);
  const plot = useRef<uPlot | null>(null);
  useEffect(() => {
    if (holder.current === null || width === 0) return undefined;
    const created = new uPlot(chartOptions(width), series, holder.current);
    plot.current = created;
    return () => {
      created.destroy();
      plot.current = null;
    };
    // Width changes resize the plot below; only new data draws a new one.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [series, width === 0]);
  useEffect(() => plot.current?.setSize({ width, height: chartHeight }), [width]);
  return <div ref={holder} className="progress-chart-plot" />;
}

function firstScreenWithResults(record: ProgressRecord): ProgressScreen {
  return progressScreens.find((screen) => chartSeries(record, screen)[0].length > 0) ?? "lesson";
}

/** Net WPM and accuracy over time for one screen at a time. */
export function ProgressChart({ record }: { readonly record: ProgressRecord }) {
  const [chosen, setChosen] = useState<ProgressScreen | undefined>(undefined);
  const screen = chosen ?? firstScreenWithResults(record);
  const series = useMemo(() => chartSeries(record, screen), [record, screen]);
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
        {series[0].length === 0 ? (
          <p className="progress-empty">Nothing finished here yet.</p>
        ) : (
          <UPlotChart series={series} width={areaSize.width} />
        )}
      </div>
    </section>
  );
}
