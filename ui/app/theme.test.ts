import { describe, expect, it } from "vitest";
import { type Theme } from "./theme.ts";
import { createThemeStore, type ThemeEnvironment } from "./themeStore.ts";

function fakeEnvironment(stored: string | null, systemPrefersDark: boolean) {
  const record = { stored, shown: [] as Theme[], writes: [] as Theme[] };
  const environment: ThemeEnvironment = {
    readStored: () => record.stored,
    writeStored(theme) {
      record.stored = theme;
      record.writes.push(theme);
    },
    systemPrefersDark: () => systemPrefersDark,
    show: (theme) => record.shown.push(theme),
  };
  return { record, environment };
}

describe("theme start-up", () => {
  it.each([
    { stored: null, systemDark: false, theme: "light" },
    { stored: null, systemDark: true, theme: "dark" },
    { stored: "light", systemDark: false, theme: "light" },
    { stored: "light", systemDark: true, theme: "light" },
    { stored: "dark", systemDark: false, theme: "dark" },
    { stored: "dark", systemDark: true, theme: "dark" },
    { stored: "Dark", systemDark: false, theme: "light" },
    { stored: "Dark", systemDark: true, theme: "dark" },
    { stored: "", systemDark: true, theme: "dark" },
    { stored: " light", systemDark: true, theme: "dark" },
  ] as const)("stored $stored with a dark system $systemDark starts $theme", ({ stored, systemDark, theme }) => {
    const { record, environment } = fakeEnvironment(stored, systemDark);
    const store = createThemeStore(environment);

    store.start();

    expect(store.getSnapshot()).toBe(theme);
    expect(record.shown).toEqual([theme]);
    expect(record.writes).toEqual([theme]);
  });
});

describe("theme toggle", () => {
  it("flips, shows, stores and tells subscribers each time", () => {
    const { record, environment } = fakeEnvironment("light", false);
    const store = createThemeStore(environment);
    store.start();
    let notified = 0;
    const unsubscribe = store.subscribe(() => notified++);

    store.toggle();
    const afterFirst = store.getSnapshot();
    store.toggle();
    unsubscribe();
    store.toggle();

    expect(afterFirst).toBe("dark");
    expect(record.shown).toEqual(["light", "dark", "light", "dark"]);
    expect(record.stored).toBe("dark");
    expect(notified).toBe(2);
  });
});
