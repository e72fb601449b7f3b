// Figures a maintainer checks before shipping a dictionary file:
//   npm run dictionary:report -- path/to/englishtopwo.json
// The file is checked against the exact layout first; a bad file gets one message and exit code 1.
import { readFileSync } from "node:fs";
import { pathToFileURL } from "node:url";
import type { DictionaryEntry } from "../ui/dictionary/dictionaryEntry.ts";
import { checkDictionaryFile } from "../ui/dictionary/dictionaryFileFormat.ts";
import { keyOutputsOfBothLayers, unshiftedKeyOutputs } from "../ui/dictionary/keyOutputCandidates.ts";
import {
  birdPoolLengths,
  fruitPoolLengths,
  keyOutputsFoundInMeanings,
  poolsByLength,
  racePoolLengths,
} from "../ui/dictionary/keyOutputPools.ts";
import { distinctTrimmedMeanings, hasVisibleText } from "../ui/dictionary/meanings.ts";
import { selectNormalGameTexts } from "../ui/dictionary/normalGameTexts.ts";
import { entriesWithMeaningUpTo, selectPracticeEntries } from "../ui/dictionary/practiceEntries.ts";
import { longestFirst, selectSeaWords } from "../ui/dictionary/seaWords.ts";
import { isTypable, untypableCharacters } from "../ui/dictionary/typability.ts";
import { keyRowDrills } from "../ui/lessons/drillKeyRows.ts";
import { derivedLessonLists, lengthBuckets } from "../ui/lessons/lessonCatalogue.ts";
import { type LessonLevelId, lessonLevelIds } from "../ui/lessons/lessonLevels.ts";

// The dictionary game's difficulty cuts, in code units of the untrimmed meaning.
const dictionaryGameMaxLengths = { easy: 4, medium: 8, hard: 999 } as const;

// The shipped file's figures. A file ten times beyond them still works, but a maintainer should know
// before shipping it: screens were tuned and measured at these sizes.
const shippedRecords = 4577;
const shippedLongestMeaning = 89;
const shippedLargestLevel = 1659;
const farBeyond = 10;

export interface ReportOutcome {
  readonly exitCode: 0 | 1;
  readonly text: string;
}

function levelSizes(pools: Readonly<Record<string, readonly unknown[]>>): string {
  return Object.entries(pools)
    .map(([level, pool]) => `${level} ${pool.length === 0 ? "0 (keeps its built-in pool)" : pool.length}`)
    .join(", ");
}

function describeCharacter(character: string): string {
  const codePoint = `U+${character.codePointAt(0)!.toString(16).toUpperCase().padStart(4, "0")}`;
  return `${JSON.stringify(character)} ${codePoint}`;
}

function meaningLines(entries: readonly DictionaryEntry[]): string[] {
  const withText = entries.filter((entry) => hasVisibleText(entry.meaning)).length;
  const distinct = distinctTrimmedMeanings(entries).length;
  return [
    `Records: ${entries.length}`,
    `Meanings: ${entries.length - withText} empty, ${withText - distinct} repeat an earlier text, ${distinct} distinct`,
  ];
}

function lessonLines(entries: readonly DictionaryEntry[]): string[] {
  const buckets = lengthBuckets(distinctTrimmedMeanings(entries));
  const derived = derivedLessonLists(entries);
  const beginnerWords = derived.beginner.length - keyRowDrills.length;
  return [
    "Lesson catalogue:",
    `  length buckets (code points): up to 6: ${buckets.short.length}, 7 to 12: ${buckets.medium.length}, ` +
      `13 to 24: ${buckets.long.length}, 25 or more: ${buckets.veryLong.length}`,
    `  exercises: ${lessonLevelIds
      .map((level) => `${level} ${derived[level].length === 0 ? "0 (built-in)" : derived[level].length}`)
      .join(", ")} (beginner: ${keyRowDrills.length} drills and ${beginnerWords} words)`,
  ];
}

function poolLines(entries: readonly DictionaryEntry[]): string[] {
  const practice = selectPracticeEntries(entries);
  const gamePools = Object.fromEntries(
    Object.entries(dictionaryGameMaxLengths).map(([level, max]) => [level, entriesWithMeaningUpTo(practice, max)]),
  );
  const unshiftedFound = keyOutputsFoundInMeanings(entries, unshiftedKeyOutputs);
  const bothLayersFound = keyOutputsFoundInMeanings(entries, keyOutputsOfBothLayers);
  const seaWords = selectSeaWords(entries, longestFirst(keyOutputsOfBothLayers));
  const byTokenCount = new Map<number, number>();
  for (const { tokens } of seaWords) byTokenCount.set(tokens.length, (byTokenCount.get(tokens.length) ?? 0) + 1);
  const tokenCounts = [...byTokenCount.entries()].sort(([a], [b]) => a - b).map(([n, words]) => `${n} tokens ${words}`);
  return [
    "Screen pools:",
    `  dictionary practice: ${practice.length} entries`,
    `  dictionary game: ${levelSizes(gamePools)}`,
    `  normal game: ${selectNormalGameTexts(entries).length} texts`,
    `  fruit game: ${levelSizes(poolsByLength(unshiftedFound, fruitPoolLengths))}`,
    `  car race: ${levelSizes(poolsByLength(unshiftedFound, racePoolLengths))}`,
    `  bird game: ${levelSizes(poolsByLength(bothLayersFound, birdPoolLengths))}`,
    `  underwater game: ${seaWords.length} words${tokenCounts.length > 0 ? ` (${tokenCounts.join(", ")})` : ""}`,
  ];
}

function typabilityLines(entries: readonly DictionaryEntry[]): string[] {
  const meanings = entries.map((entry) => entry.meaning).filter(hasVisibleText);
  const stopped = new Map<string, number>();
  for (const meaning of meanings) {
    for (const character of untypableCharacters(meaning)) stopped.set(character, (stopped.get(character) ?? 0) + 1);
  }
  const typable = meanings.filter(isTypable).length;
  const stoppers = [...stopped.entries()].sort(([a, countA], [b, countB]) => countB - countA || (a < b ? -1 : 1));
  return [
    `Typability: ${typable} of ${meanings.length} non-empty meanings can be typed on the layout`,
    ...(stoppers.length > 0 ? ["  characters that stop the others (meanings):"] : []),
    ...stoppers.map(([character, count]) => `    ${describeCharacter(character)}: ${count}`),
  ];
}

export interface DictionaryFigures {
  readonly records: number;
  readonly longestMeaning: number;
  readonly exercisesPerLevel: Readonly<Record<LessonLevelId, number>>;
}

export function sizeWarnings({ records, longestMeaning, exercisesPerLevel }: DictionaryFigures): string[] {
  const warnings: string[] = [];
  if (records > farBeyond * shippedRecords) {
    warnings.push(`${records} records (the shipped file has ${shippedRecords})`);
  }
  if (longestMeaning > farBeyond * shippedLongestMeaning) {
    warnings.push(
      `a meaning of ${longestMeaning} code units (the shipped file's longest has ${shippedLongestMeaning})`,
    );
  }
  for (const level of lessonLevelIds) {
    const exercises = exercisesPerLevel[level];
    if (exercises > farBeyond * shippedLargestLevel) {
      warnings.push(`${exercises} ${level} exercises (the shipped file's largest level has ${shippedLargestLevel})`);
    }
  }
  return warnings.map((warning) => `Warning: far beyond the shipped file: ${warning}`);
}

function figuresOf(entries: readonly DictionaryEntry[]): DictionaryFigures {
  const derived = derivedLessonLists(entries);
  return {
    records: entries.length,
    longestMeaning: entries.reduce((most, entry) => Math.max(most, entry.meaning.length), 0),
    exercisesPerLevel: {
      beginner: derived.beginner.length,
      intermediate: derived.intermediate.length,
      advanced: derived.advanced.length,
      expert: derived.expert.length,
    },
  };
}

/** Checks a dictionary file and, when it is sound, describes what each screen will make of it. */
export function dictionaryReport(bytes: Uint8Array): ReportOutcome {
  const check = checkDictionaryFile(bytes);
  if (!check.ok) return { exitCode: 1, text: `Not a valid dictionary file: ${check.problem}\n` };
  const { entries } = check;
  const lines = [
    "Format: UTF-8 without byte-order mark, one array, two-space indentation, CRLF, five text members: ok",
    ...meaningLines(entries),
    ...lessonLines(entries),
    ...poolLines(entries),
    ...typabilityLines(entries),
    ...sizeWarnings(figuresOf(entries)),
  ];
  return { exitCode: 0, text: lines.join("\n") + "\n" };
}

function main(path: string | undefined): number {
  if (path === undefined) {
    process.stderr.write("usage: npm run dictionary:report -- path/to/englishtopwo.json\n");
    return 2;
  }
  let bytes: Uint8Array;
  try {
    bytes = readFileSync(path);
  } catch (error) {
    process.stderr.write(`Cannot read ${path}: ${(error as Error).message}\n`);
    return 1;
  }
  const { exitCode, text } = dictionaryReport(bytes);
  (exitCode === 0 ? process.stdout : process.stderr).write(`${path}\n${text}`);
  return exitCode;
}

if (process.argv[1] && import.meta.url === pathToFileURL(process.argv[1]).href) {
  process.exitCode = main(process.argv[2]);
}
