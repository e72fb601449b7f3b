export type Theme = "light" | "dark";

export const themeStorageKey = "lumbrasa-theme";

/** Pre-rendered pages are drawn in this theme until the client decides. */
export const initialTheme: Theme = "light";

/** A stored "light" or "dark" wins; anything else (absent, "Dark", garbage) defers to the system. */
export function decideStartTheme(stored: string | null, systemPrefersDark: boolean): Theme {
  if (stored === "light" || stored === "dark") return stored;
  return systemPrefersDark ? "dark" : "light";
}

export function oppositeTheme(theme: Theme): Theme {
  return theme === "light" ? "dark" : "light";
}
