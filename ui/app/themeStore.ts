import { decideStartTheme, initialTheme, oppositeTheme, themeStorageKey, type Theme } from "./theme.ts";

/** What the theme needs from its surroundings; the browser's is below, tests pass their own. */
export interface ThemeEnvironment {
  readStored(): string | null;
  writeStored(theme: Theme): void;
  systemPrefersDark(): boolean;
  show(theme: Theme): void;
}

export interface ThemeStore {
  /** Decides the start-up theme once per load; must run before the first toggle. */
  start(): void;
  toggle(): void;
  getSnapshot(): Theme;
  subscribe(listener: () => void): () => void;
}

export function createThemeStore(environment: ThemeEnvironment): ThemeStore {
  let theme = initialTheme;
  const listeners = new Set<() => void>();

  // The stored value has been read before this first write, so a stored "dark" survives start-up.
  function apply(next: Theme) {
    theme = next;
    environment.show(next);
    environment.writeStored(next);
    for (const listener of listeners) listener();
  }

  return {
    start: () => apply(decideStartTheme(environment.readStored(), environment.systemPrefersDark())),
    toggle: () => apply(oppositeTheme(theme)),
    getSnapshot: () => theme,
    subscribe(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
  };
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
