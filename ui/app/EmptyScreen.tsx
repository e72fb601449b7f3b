import type { BackLink } from "../shell/backLinks.ts";
import { ScreenFrame } from "../shell/ScreenFrame.tsx";

/** The frame of a typing screen whose body has not been built yet. */
export function EmptyScreen({ heading, back }: { heading: string; back: BackLink }) {
  return (
    <ScreenFrame heading={heading} back={back}>
      <div className="page-body" />
    </ScreenFrame>
  );
}
