import { defineConfig } from "vitest/config";

// Browser tests drive Debian's chromium through the C++ serving code, one file per screen.
export default defineConfig({
  test: {
    include: ["e2e/**/*.test.ts"],
    environment: "node",
    testTimeout: 60_000,
    hookTimeout: 60_000,
    fileParallelism: false,
  },
});
