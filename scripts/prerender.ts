// Writes every page's pre-rendered document into the client build output (LUMBRASA_OUT_DIR, default
// build/out/), so the first paint already shows the right screen and the client only hydrates it.
import { mkdir, mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { build } from "vite";
import type { PrerenderedPage } from "../ui/app/prerenderPages.ts";
import { fillDocument } from "./prerender-document.ts";

interface PrerenderBundle {
  pages: PrerenderedPage[];
  renderPage(route: string): string;
}

const projectDir = resolve(import.meta.dirname, "..");
const outDir = process.env.LUMBRASA_OUT_DIR ?? resolve(projectDir, "build/out");

async function buildRenderer(bundleDir: string): Promise<PrerenderBundle> {
  await build({
    configFile: resolve(projectDir, "vite.config.ts"),
    logLevel: "warn",
    // Bundle the libraries too: the bundle runs from a temporary folder without node_modules.
    ssr: { noExternal: true },
    build: {
      ssr: resolve(projectDir, "ui/app/prerender-entry.tsx"),
      outDir: bundleDir,
      emptyOutDir: false,
      copyPublicDir: false,
      rollupOptions: { output: { entryFileNames: "prerender-entry.mjs" } },
    },
  });
  return (await import(pathToFileURL(join(bundleDir, "prerender-entry.mjs")).href)) as PrerenderBundle;
}

const bundleDir = await mkdtemp(join(tmpdir(), "lumbrasa-prerender-"));
try {
  const renderer = await buildRenderer(bundleDir);
  const template = await readFile(join(outDir, "index.html"), "utf8");
  for (const page of renderer.pages) {
    const document = fillDocument(template, page, renderer.renderPage(page.route));
    for (const file of page.files) {
      const target = join(outDir, file);
      await mkdir(dirname(target), { recursive: true });
      await writeFile(target, document);
    }
  }
} finally {
  await rm(bundleDir, { recursive: true, force: true });
}
