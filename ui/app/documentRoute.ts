import { matchRoutes } from "react-router";
import { appRoutes } from "./routes.tsx";

function screenRouteOf(path: string) {
  return matchRoutes(appRoutes, path)?.[0]?.route;
}

/**
 * Each pre-rendered document names the route it was rendered for. The host serves the home document
 * for any path it does not store, so the address can name another screen than the document holds;
 * hydrating there would not match the markup. Returns the path the address must move to, or null.
 */
export function addressForDocument(documentRoute: string | undefined, pathname: string): string | null {
  if (documentRoute === undefined) return null;
  return screenRouteOf(pathname) === screenRouteOf(documentRoute) ? null : documentRoute;
}
