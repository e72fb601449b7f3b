import { notFoundTitle, tutorTitle } from "./documentTitles.ts";

export interface PrerenderedPage {
  /** The path the page is rendered at, named in the document for the client. */
  route: string;
  title: string;
  /** Where the document is written, relative to the build output. */
  files: string[];
}

/** The not-found document is rendered at a path that no page has. */
const notFoundRoute = "/_not-found/";

export function prerenderedPages(pagePaths: readonly string[]): PrerenderedPage[] {
  return [
    ...pagePaths.map((route) => ({ route, title: tutorTitle, files: [`${route.slice(1)}index.html`] })),
    { route: notFoundRoute, title: notFoundTitle, files: ["404.html", "404/index.html", "_not-found/index.html"] },
  ];
}
