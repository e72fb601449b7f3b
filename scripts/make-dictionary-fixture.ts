// Writes a made-up dictionary of full size for performance figures (the output is not committed):
//   npx tsx scripts/make-dictionary-fixture.ts path/to/fixture.json
// Its Karen side is random runs of key outputs, shaped like a real file: lengths 1 to 89 code units
// around a median of 12, spaces in about half the texts, bracketed notes, repeats and a few blanks.
import { writeFileSync } from "node:fs";
import { pathToFileURL } from "node:url";
import type { DictionaryEntry } from "../ui/dictionary/dictionaryEntry.ts";
import { serialiseDictionary } from "../ui/dictionary/dictionaryFileFormat.ts";
import { keyMap } from "../ui/keyboard/mapping.ts";

export const fixtureRecordCount = 4577;
const blankMeanings = 5;
const repeatedMeanings = 287;
const notedMeanings = 296;
const repeatedHeadwords = 61;
const longestMeaning = 89;
const bracketNote = "[.]";

type Random = () => number;

/** A small seeded generator (mulberry32), so the same seed always writes the same file. */
export function seededRandom(seed: number): Random {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const karenOutputs = [...new Set(keyMap.values())].filter((output) => /[^\x20-\x7e]/.test(output));
const singleOutputs = karenOutputs.filter((output) => output.length === 1);
const syllables = [..."bdfgklmnprstvwz"].flatMap((consonant) => [..."aeiou"].map((vowel) => consonant + vowel));
const verbs = ["n", "n", "n", "n", "n", "n", "v.t", "v.t", "a", "a", "v.i", "n.", "adv", "v", "", "v.t. "];

function pick<T>(random: Random, items: readonly T[]): T {
  return items[Math.floor(random() * items.length)]!;
}

/** Mostly log-normal around 12 code units, clamped to the range a real file shows, with a few single characters. */
function meaningLength(random: Random): number {
  if (random() < 0.01) return 1;
  const normal = Math.sqrt(-2 * Math.log(1 - random())) * Math.cos(2 * Math.PI * random());
  return Math.min(longestMeaning, Math.max(1, Math.round(12 * Math.exp(0.6 * normal))));
}

function karenText(random: Random, length: number, withSpaces: boolean): string {
  let text = "";
  while (text.length < length) {
    const room = length - text.length;
    const canSpace = withSpaces && text !== "" && !text.endsWith(" ") && room > 1;
    if (canSpace && random() < 0.2) {
      text += " ";
      continue;
    }
    const output = pick(random, karenOutputs);
    text += output.length <= room ? output : pick(random, singleOutputs);
  }
  return text;
}

function headword(random: Random): string {
  const count = 2 + Math.floor(random() * 2);
  const word = Array.from({ length: count }, () => pick(random, syllables)).join("");
  return random() < 0.12 ? `${word} ${pick(random, syllables)}${pick(random, syllables)}` : word;
}

/** Distinct record numbers chosen at random, none below `from`. */
function chooseIndexes(random: Random, count: number, from: number, taken: Set<number>): Set<number> {
  const chosen = new Set<number>();
  while (chosen.size < count) {
    const index = from + Math.floor(random() * (fixtureRecordCount - from));
    if (!taken.has(index) && !chosen.has(index)) chosen.add(index);
  }
  for (const index of chosen) taken.add(index);
  return chosen;
}

export function makeDictionaryFixture(random: Random = seededRandom(4577)): DictionaryEntry[] {
  const words = Array.from({ length: fixtureRecordCount }, () => headword(random)).sort();
  const senses = chooseIndexes(random, repeatedHeadwords, 1, new Set());
  const taken = new Set<number>();
  const blanks = chooseIndexes(random, blankMeanings, 0, taken);
  const repeats = chooseIndexes(random, repeatedMeanings, 1, taken);
  const noted = chooseIndexes(random, notedMeanings, 0, taken);
  const longest = chooseIndexes(random, 1, 0, taken);
  const meanings: string[] = [];
  for (let index = 0; index < fixtureRecordCount; index += 1) {
    if (blanks.has(index)) meanings.push("");
    else if (repeats.has(index)) meanings.push(pick(random, meanings.filter((meaning) => meaning !== "")));
    else if (longest.has(index)) meanings.push(karenText(random, longestMeaning, true));
    else if (noted.has(index)) meanings.push(`${karenText(random, Math.max(1, meaningLength(random) - 4), false)} ${bracketNote}`);
    else meanings.push(karenText(random, meaningLength(random), random() < 0.52));
  }
  return meanings.map((meaning, index) => ({
    word: senses.has(index) ? words[index - 1]! : words[index]!,
    verb: pick(random, verbs),
    meaning,
    const: "",
    source: "Generated fixture; the Karen texts are random key outputs",
  }));
}

if (process.argv[1] && import.meta.url === pathToFileURL(process.argv[1]).href) {
  const path = process.argv[2];
  if (path === undefined) {
    process.stderr.write("usage: npx tsx scripts/make-dictionary-fixture.ts path/to/fixture.json\n");
    process.exitCode = 2;
  } else {
    writeFileSync(path, serialiseDictionary(makeDictionaryFixture()));
  }
}
