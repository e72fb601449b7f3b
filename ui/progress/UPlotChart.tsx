import { useLayoutEffect, useRef } from "react";
import uPlot from "uplot";
import "uplot/dist/uPlot.min.css";
import type { ChartSeries } from "./chartSeries.ts";

const chartHeight = 220;
// Mid-tone colours read on the light and the dark theme alike, so the chart need not follow the theme.
const axisColour = "#94a3b8";
const gridColour = "rgba(148, 163, 184, 0.25)";
/** Seconds each side of a lone result: the library would stretch one point's axis over a thousand days. */
const loneResultSpan = 12 * 60 * 60;

function timeRange(plot: uPlot, min: number, max: number): uPlot.Range.MinMax {
  const times = plot.data[0];
  return times.length === 1 ? [times[0]! - loneResultSpan, times[0]! + loneResultSpan] : [min, max];
}

function axis(scale: string, side: 1 | 3 | undefined, label: string): uPlot.Axis {
  return { scale, side, label, stroke: axisColour, grid: { stroke: gridColour, width: 1 }, ticks: { stroke: gridColour } };
}

function chartOptions(width: number): uPlot.Options {
  return {
    width,
    height: chartHeight,
    scales: { x: { time: true, range: timeRange }, "%": { range: [0, 100] } },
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

export interface UPlotChartProps {
  readonly series: ChartSeries;
  readonly width: number;
  /** The library could not draw here; the screen goes on without the chart. */
  readonly onFailure: () => void;
}

/** The chart drawn by uPlot; loaded apart from the start-up script, as only this screen needs it. */
export function UPlotChart({ series, width, onFailure }: UPlotChartProps) {
  const holder = useRef<HTMLDivElement>(null);
  const plot = useRef<uPlot | null>(null);
  // Drawn before the browser paints, so the screen opens with its chart in the first frame.
  useLayoutEffect(() => {
    if (holder.current === null || width === 0) return undefined;
    let created: uPlot;
    try {
      created = new uPlot(chartOptions(width), series, holder.current);
    } catch {
      onFailure();
      return undefined;
    }
    plot.current = created;
    return () => {
      created.destroy();
      plot.current = null;
    };
    // Width changes resize the plot below; only new data draws a new one.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [series, width === 0]);
  useLayoutEffect(() => plot.current?.setSize({ width, height: chartHeight }), [width]);
  return <div ref={holder} className="progress-chart-plot" />;
}
