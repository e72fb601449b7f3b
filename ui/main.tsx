// The shared style sheet comes first, so that a screen's own rules follow it.
import "./shell/styles/index.css";
import { StrictMode } from "react";
import { createRoot, hydrateRoot } from "react-dom/client";
import { BrowserRouter } from "react-router";
import { addressForDocument } from "./app/documentRoute.ts";
import { themeStore } from "./app/themeStore.ts";
import { TutorApp } from "./app/TutorApp.tsx";
import { suppressPageContextMenu } from "./shell/pageContextMenu.ts";

themeStore.start();
document.addEventListener("contextmenu", suppressPageContextMenu);

const container = document.getElementById("root");
if (!container) throw new Error("the document has no #root element");

const moveTo = addressForDocument(container.dataset.route, window.location.pathname);
if (moveTo !== null) {
  window.history.replaceState(window.history.state, "", moveTo + window.location.search + window.location.hash);
}

// A screen change renders in the click's own task: as a transition it was sliced over several frames,
// and a screen opened only after them.
const app = (
  <StrictMode>
    <BrowserRouter useTransitions={false}>
      <TutorApp />
    </BrowserRouter>
  </StrictMode>
);
// Built pages arrive pre-rendered; the development server's page is empty.
if (container.hasChildNodes()) hydrateRoot(container, app);
else createRoot(container).render(app);
