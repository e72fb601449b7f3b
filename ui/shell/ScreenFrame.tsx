import type { ReactNode } from "react";
import { BackButton } from "./BackButton.tsx";
import type { BackLink } from "./backLinks.ts";

interface ScreenFrameProps {
  heading: string;
  back: BackLink;
  /** Shown at the right end of the top bar. */
  controls?: ReactNode;
  children: ReactNode;
}

/** A full-height screen under a top bar with its back link and heading. */
export function ScreenFrame({ heading, back, controls, children }: ScreenFrameProps) {
  return (
    <div className="screen-page">
      <header className="page-top-bar">
        <div className="page-top-lead">
          <BackButton link={back} />
          <h1 className="page-top-title">{heading}</h1>
        </div>
        {controls !== undefined && <div className="page-top-controls">{controls}</div>}
      </header>
      {children}
    </div>
  );
}
