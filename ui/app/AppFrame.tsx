import { useSyncExternalStore, type ReactNode } from "react";
import { useLocation } from "react-router";
import { MenuFooter } from "./MenuFooter.tsx";
import { initialTheme } from "./theme.ts";
import { ThemeToggle } from "./ThemeToggle.tsx";
import { themeStore } from "./themeStore.ts";

const serverTheme = () => initialTheme;

export function AppFrame({ children }: { children: ReactNode }) {
  // Hydration draws the light theme the page was rendered in, then switches to the decided one.
  const theme = useSyncExternalStore(themeStore.subscribe, themeStore.getSnapshot, serverTheme);
  const { pathname } = useLocation();
  // The display button floats in a corner; after the screen in the document, it comes last by Tab too.
  return (
    <div className="app-layout">
      <main className="app-content">{children}</main>
      {pathname === "/" && <MenuFooter />}
      <aside aria-label="Display settings">
        <ThemeToggle theme={theme} onToggle={themeStore.toggle} />
      </aside>
    </div>
  );
}
