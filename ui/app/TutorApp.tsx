import { useRoutes } from "react-router";
import { ProgressProvider } from "../progress/ProgressProvider.tsx";
import { AppFrame } from "./AppFrame.tsx";
import { appRoutes } from "./routes.tsx";

/** The whole front end below its router: the frame around the screen of the current path. */
export function TutorApp() {
  const screen = useRoutes(appRoutes);
  return (
    <ProgressProvider>
      <AppFrame>{screen}</AppFrame>
    </ProgressProvider>
  );
}
