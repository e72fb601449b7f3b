import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { HomePage } from "./shell/HomePage.tsx";
import "./shell/fonts.css";

createRoot(document.getElementById("root")!).render(
  <StrictMode>
    <HomePage />
  </StrictMode>,
);
