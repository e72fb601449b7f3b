import { defineConfig } from "vitest/config";

// The native program in a real window under Xvfb; CTest passes the program's path.
export default defineConfig({
  test: {
    include: ["e2e-window/**/*.test.ts"],
    environment: "node",
    testTimeout: 300_000,
    hookTimeout: 30_000,
    fileParallelism: false,
  },
});
