import { dropEnteredRequest, requestOnEntry } from "../dictionary/enteredRequest.ts";

/** The screens that load the dictionary when they open. */
export const dictionaryScreenPaths: ReadonlySet<string> = new Set([
  "/learn/",
  "/dictionary/learn/",
  "/game/normal/",
  "/game/fruit-ninja/",
  "/game/dictionary/",
  "/game/car/",
  "/game/bird/",
  "/game/underwater/",
]);

/** Starts the dictionary request when the route entered at `pathname` opens a screen that loads it. */
export function enterRoute(pathname: string): void {
  if (dictionaryScreenPaths.has(pathname.endsWith("/") ? pathname : `${pathname}/`)) requestOnEntry();
  else dropEnteredRequest();
}

/** A click that the router turns into a move within the page: the main button, no modifier, same window. */
function routerMove(event: MouseEvent): URL | undefined {
  if (event.button !== 0 || event.metaKey || event.altKey || event.ctrlKey || event.shiftKey) return undefined;
  const link = event.target instanceof Element ? event.target.closest("a[href]") : null;
  if (!(link instanceof HTMLAnchorElement) || (link.target !== "" && link.target !== "_self")) return undefined;
  const url = new URL(link.href);
  return url.origin === window.location.origin ? url : undefined;
}

/**
 * Follows every route entry of the document, the first one included, so that a screen's dictionary request
 * starts before the screen is rendered: a link's click is seen before the router's own handler, a history
 * move before the router redraws.
 */
export function requestDictionaryOnRouteEntry(): void {
  enterRoute(window.location.pathname);
  document.addEventListener(
    "click",
    (event) => {
      const url = routerMove(event);
      if (url && url.pathname !== window.location.pathname) enterRoute(url.pathname);
    },
    true,
  );
  window.addEventListener("popstate", () => enterRoute(window.location.pathname));
}
