import { useCapsLock } from "./useCapsLock.ts";
import "./CapsLockNotice.css";

export interface CapsLockNoticeProps {
  /** "edge" sits on the top edge of its positioned parent; "inside" just within it, for a parent that clips. */
  readonly placement?: "edge" | "inside";
}

/**
 * A small notice while Caps Lock is on: letter keys then type their Shift layer and count as wrong. Drawn
 * over its parent's top edge, so showing it moves nothing. The parent must be positioned.
 */
export function CapsLockNotice({ placement = "edge" }: CapsLockNoticeProps) {
  const on = useCapsLock();
  if (!on) return null;
  return (
    <p className={`caps-lock-notice caps-lock-notice-${placement}`} role="status" data-testid="caps-lock-notice">
      Caps Lock is on: letter keys type their Shift layer
    </p>
  );
}
