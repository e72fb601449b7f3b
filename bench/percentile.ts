/** The p-th percentile (nearest rank) of ascending samples. */
export function percentile(sortedSamples: readonly number[], p: number): number {
  if (sortedSamples.length === 0) throw new Error("no samples");
  const rank = Math.ceil((p / 100) * sortedSamples.length);
  return sortedSamples[Math.min(sortedSamples.length, Math.max(1, rank)) - 1]!;
}

/** The median (nearest rank) of samples in any order. */
export function median(samples: readonly number[]): number {
  return percentile([...samples].sort((a, b) => a - b), 50);
}
