import { StrictMode } from "react";
import { renderToString } from "react-dom/server";
import { StaticRouter } from "react-router";
import { prerenderedPages } from "./prerenderPages.ts";
import { pagePaths } from "./routes.tsx";
import { TutorApp } from "./TutorApp.tsx";

// Bundled for Node at build time; the build script writes every page's document from it.
export const pages = prerenderedPages(pagePaths);

export function renderPage(route: string): string {
  return renderToString(
    <StrictMode>
      <StaticRouter location={route}>
        <TutorApp />
      </StaticRouter>
    </StrictMode>,
  );
}
