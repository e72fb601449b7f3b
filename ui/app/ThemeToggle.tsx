import { Moon, Sun } from "lucide-react";
import type { Theme } from "./theme.ts";

/** Names and shows the theme it switches to. */
export function ThemeToggle({ theme, onToggle }: { theme: Theme; onToggle: () => void }) {
  const label = theme === "light" ? "Switch to dark mode" : "Switch to light mode";
  return (
    <button type="button" className="theme-toggle" aria-label={label} onClick={onToggle}>
      {theme === "light" ? <Moon size={20} /> : <Sun size={20} />}
    </button>
  );
}
