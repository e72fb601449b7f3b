import { createContext, useCallback, useContext, useEffect, useRef, useState, type ReactNode } from "react";

/** Says a message once; the returned function takes it back if it is still the one shown. */
type Announce = (message: string) => () => void;

const AnnounceContext = createContext<Announce>(() => () => {});

/**
 * The one polite live region of the page and what screens announce through it: a finished exercise, a
 * round's result. Each message is a new node, so a reader says the same words again when they come again.
 */
export function LiveAnnouncer({ children }: { children: ReactNode }) {
  const [said, setSaid] = useState<{ readonly id: number; readonly message: string }>();
  const lastId = useRef(0);
  const announce = useCallback<Announce>((message) => {
    const id = ++lastId.current;
    setSaid({ id, message });
    return () => setSaid((current) => (current?.id === id ? undefined : current));
  }, []);
  return (
    <AnnounceContext.Provider value={announce}>
      {children}
      <div className="visually-hidden" aria-live="polite" aria-atomic="true" data-testid="announcements">
        {said && <p key={said.id}>{said.message}</p>}
      </div>
    </AnnounceContext.Provider>
  );
}

/** Announces a message at the moment of an event, such as a text completed as the next one replaces it. */
export function useAnnouncer(): (message: string) => void {
  const announce = useContext(AnnounceContext);
  return useCallback((message: string) => void announce(message), [announce]);
}

/**
 * Announces `message` once when it appears or changes, and takes it back when it goes: while the
 * component that shows the state stays, its words are not said again however often it redraws.
 */
export function useAnnouncement(message: string | undefined): void {
  const announce = useContext(AnnounceContext);
  useEffect(() => (message === undefined ? undefined : announce(message)), [announce, message]);
}
