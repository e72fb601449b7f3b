import { createSettingStore, type SettingEnvironment, type SettingStore } from "./settingStore.ts";
import { decideStartTheme, initialTheme, oppositeTheme, themeStorageKey, type Theme } from "./theme.ts";

/** What the theme needs from its surroundings; the browser's is below, tests pass their own. */
export interface ThemeEnvironment extends SettingEnvironment<Theme> {
  systemPrefersDark(): boolean;
}

export interface ThemeStore extends Omit<SettingStore<Theme>, "step"> {
  toggle(): void;
}

export function createThemeStore(environment: ThemeEnvironment): ThemeStore {
  const store = createSettingStore(
    initialTheme,
    (stored) => decideStartTheme(stored, environment.systemPrefersDark()),
    oppositeTheme,
    environment,
  );
  return { ...store, toggle: store.step };
}

const browserEnvironment: ThemeEnvironment = {
  readStored: () => window.localStorage.getItem(themeStorageKey),
  writeStored: (theme) => window.localStorage.setItem(themeStorageKey, theme),
  systemPrefersDark: () => window.matchMedia("(prefers-color-scheme: dark)").matches,
  show(theme) {
    const root = document.documentElement;
    root.setAttribute("data-theme", theme);
    root.style.colorScheme = theme;
  },
};

/** The tutor's one theme, shared by the entry (start-up) and the frame (display and toggle). */
export const themeStore = createThemeStore(browserEnvironment);
