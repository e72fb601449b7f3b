import { defineConfig } from "vitest/config";

// Browser tests drive Debian's chromium through the C++ serving code, one file per screen. The cores are
// shared with other builds, so a test of twenty steps may need minutes and a page a few seconds to
// show the state a test waits for; the limits only bound a test that fails.
export default defineConfig({
  test: {
    include: ["e2e/**/*.test.ts"],
    environment: "node",
    testTimeout: 300_000,
    hookTimeout: 120_000,
    expect: { poll: { timeout: 30_000 } },
    fileParallelism: false,
  },
});
