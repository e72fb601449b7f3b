import { keepCommonestWrongKeys } from "./keyStats.ts";
import { keptResults, type ProgressRecord } from "./progressRecord.ts";
import { dropLeastRecentExercises, dropOldestDays, foldOldResults } from "./results.ts";

/**
 * Cuts a record that did not grow key by key (an imported file, two records taken together) down to the
 * limits recording keeps (changes `record`).
 */
export function keepWithinBounds(record: ProgressRecord): void {
  foldOldResults(record, keptResults);
  dropOldestDays(record);
  dropLeastRecentExercises(record);
  for (const stats of Object.values(record.keys)) keepCommonestWrongKeys(stats.instead);
}
