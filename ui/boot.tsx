import { StrictMode, useEffect, type ReactNode } from "react";
import { createRoot, hydrateRoot } from "react-dom/client";
import { BrowserRouter } from "react-router";
import { addressForDocument } from "./app/documentRoute.ts";
import { TutorApp } from "./app/TutorApp.tsx";

const container = document.getElementById("root");
if (!container) throw new Error("the document has no #root element");

const moveTo = addressForDocument(container.dataset.route, window.location.pathname);
if (moveTo !== null) {
  window.history.replaceState(window.history.state, "", moveTo + window.location.search + window.location.hash);
}

/** Clears the pre-rendered page's busy mark once its markup answers clicks and keys. */
function Interactive({ children }: { children: ReactNode }) {
  useEffect(() => container?.removeAttribute("aria-busy"), []);
  return children;
}

// A screen change renders in the click's own task: as a transition it was sliced over several frames,
// and a screen opened only after them.
const app = (
  <StrictMode>
    <BrowserRouter useTransitions={false}>
      <Interactive>
        <TutorApp />
      </Interactive>
    </BrowserRouter>
  </StrictMode>
);
// Built pages arrive pre-rendered; the development server's page is empty.
if (container.hasChildNodes()) hydrateRoot(container, app);
else createRoot(container).render(app);
