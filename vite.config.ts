import { defineConfig } from "vite";
import { resolve } from "node:path";

// The CMake build assembles the public files (font, pictures, dictionary) in its binary directory
// and passes that folder here, and the output folder inside it; without CMake all three lie in build/.
const publicDir = process.env.LUMBRASA_PUBLIC_DIR ?? resolve(import.meta.dirname, "build/public");
// The font the style sheet loads gets a content-hashed name; it comes from the same folder.
const fontDir = process.env.LUMBRASA_FONT_DIR ?? resolve(import.meta.dirname, "build/font");

export default defineConfig({
  root: resolve(import.meta.dirname, "ui"),
  publicDir,
  resolve: { alias: { "@font": fontDir } },
  oxc: { jsx: { runtime: "automatic" } },
  build: {
    outDir: process.env.LUMBRASA_OUT_DIR ?? resolve(import.meta.dirname, "build/out"),
    emptyOutDir: true,
    assetsInlineLimit: 0,
    // One style sheet in every page's head: a page is drawn before the script that imports the screens'
    // styles has arrived.
    cssCodeSplit: false,
    rollupOptions: {
      // Escaped, the Karen texts leave the scripts plain ASCII, which the web view keeps at one byte a
      // character; one character beyond Latin-1 made it hold a whole script at two.
      output: { charset: "ascii" },
      // React Router and lucide mark their modules "use client"; that means nothing to a static build.
      onwarn(warning, warn) {
        if (warning.code !== "MODULE_LEVEL_DIRECTIVE") warn(warning);
      },
    },
  },
  test: {
    root: import.meta.dirname,
    include: ["ui/**/*.test.{ts,tsx}", "scripts/**/*.test.ts"],
    environment: "node",
  },
});
