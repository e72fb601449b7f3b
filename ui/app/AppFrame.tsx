import { useSyncExternalStore, type ReactNode } from "react";
import { useLocation } from "react-router";
import { LiveAnnouncer } from "../shell/LiveAnnouncer.tsx";
import { MenuFooter } from "./MenuFooter.tsx";
import { initialTextSize } from "./textSize.ts";
import { TextSizeToggle } from "./TextSizeToggle.tsx";
import { textSizeStore } from "./textSizeStore.ts";
import { initialTheme } from "./theme.ts";
import { ThemeToggle } from "./ThemeToggle.tsx";
import { themeStore } from "./themeStore.ts";

const serverTheme = () => initialTheme;
const serverTextSize = () => initialTextSize;

export function AppFrame({ children }: { children: ReactNode }) {
  // Hydration draws the light theme the page was rendered in, then switches to the decided one.
  const theme = useSyncExternalStore(themeStore.subscribe, themeStore.getSnapshot, serverTheme);
  const textSize = useSyncExternalStore(textSizeStore.subscribe, textSizeStore.getSnapshot, serverTextSize);
  const { pathname } = useLocation();
  // The display buttons float in a corner; after the screen in the document, they come last by Tab too.
  return (
    <div className="app-layout">
      <main className="app-content">
        <LiveAnnouncer>{children}</LiveAnnouncer>
      </main>
      {pathname === "/" && <MenuFooter />}
      <aside aria-label="Display settings">
        <TextSizeToggle size={textSize} onStep={textSizeStore.step} />
        <ThemeToggle theme={theme} onToggle={themeStore.toggle} />
      </aside>
    </div>
  );
}
