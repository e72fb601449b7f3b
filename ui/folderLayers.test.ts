import { readdirSync, readFileSync } from "node:fs";
import { dirname, join, relative, resolve } from "node:path";
import { expect, it } from "vitest";

// Each folder may import only folders on a lower layer, so no two folders ever import each other.
const layerOfFolder: Readonly<Record<string, number>> = {
  app: 4,
  lessons: 3,
  practice: 3,
  progress: 3,
  mytexts: 3,
  "games/common": 2,
  dictionary: 2,
  keyboard: 1,
  shell: 0,
};
const screenLayer = 3; // every game has its own folder beside the other screens

const uiRoot = import.meta.dirname;

function folderOf(file: string): string {
  const folder = dirname(relative(uiRoot, file)).split("/");
  return folder[0] === "games" && folder[1] !== undefined ? `games/${folder[1]}` : (folder[0] ?? ".");
}

function layerOf(folder: string): number {
  const layer = layerOfFolder[folder] ?? (folder.startsWith("games/") ? screenLayer : undefined);
  if (layer === undefined) throw new Error(`ui/${folder} has no layer; give it one`);
  return layer;
}

function sourceFiles(folder: string): string[] {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const path = join(folder, entry.name);
    if (entry.isDirectory()) return sourceFiles(path);
    return /\.tsx?$/.test(entry.name) ? [path] : [];
  });
}

function relativeImports(file: string): string[] {
  const source = readFileSync(file, "utf8");
  return [...source.matchAll(/(?:from|import)\s+"(\.[^"]+)"/g)].map((match) => resolve(dirname(file), match[1]!));
}

it("keeps every import of a ui folder pointing to a lower layer", () => {
  const upwards: string[] = [];
  for (const file of sourceFiles(uiRoot).filter((path) => dirname(path) !== uiRoot)) {
    const from = folderOf(file);
    for (const target of relativeImports(file)) {
      const to = folderOf(target);
      if (to !== from && layerOf(to) >= layerOf(from)) upwards.push(`${relative(uiRoot, file)} imports ui/${to}`);
    }
  }
  expect(upwards).toEqual([]);
});
