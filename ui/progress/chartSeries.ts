import type { ProgressScreen } from "../shell/progressPort.ts";
import type { DayTotal, ProgressRecord } from "./progressRecord.ts";

/** Points of one screen in time order, in the shape the chart takes: seconds, net WPM, accuracy %. */
export type ChartSeries = [number[], number[], number[]];

interface Point {
  readonly seconds: number;
  readonly netWpm: number;
  readonly accuracy: number;
}

const round1 = (value: number) => Math.round(value * 10) / 10;

function dayPoint(day: string, total: DayTotal): Point {
  const [year, month, date] = day.split("-").map(Number) as [number, number, number];
  const minutes = total.timeMs / 60000;
  const gross = minutes > 0 ? total.chars / 5 / minutes : 0;
  const net = minutes > 0 ? Math.max(0, gross - total.errors / minutes) : 0;
  const accuracy = total.keys > 0 ? ((total.keys - total.errors) / total.keys) * 100 : 100;
  // Noon of the day, so a day's point sits in its middle.
  return { seconds: new Date(year, month - 1, date, 12).getTime() / 1000, netWpm: round1(net), accuracy: round1(accuracy) };
}

/** Whether `screen` has a point to draw, found without building its series. */
export function hasChartPoints(record: ProgressRecord, screen: ProgressScreen): boolean {
  return (
    record.results.some((result) => result.screen === screen) ||
    Object.values(record.daily).some((totals) => totals[screen] !== undefined)
  );
}

/** Daily totals then recent results of `screen`, oldest first. */
export function chartSeries(record: ProgressRecord, screen: ProgressScreen): ChartSeries {
  const days = Object.keys(record.daily).sort();
  const points: Point[] = days.flatMap((day) => {
    const total = record.daily[day]![screen];
    return total === undefined ? [] : [dayPoint(day, total)];
  });
  for (const result of record.results) {
    if (result.screen === screen) points.push({ seconds: result.date / 1000, netWpm: result.netWpm, accuracy: result.accuracy });
  }
  points.sort((a, b) => a.seconds - b.seconds);
  return [points.map((p) => p.seconds), points.map((p) => p.netWpm), points.map((p) => p.accuracy)];
}
