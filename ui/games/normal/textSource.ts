import { useSyncExternalStore } from "react";

/** Where the copying game takes its texts from. */
export const textSources = ["builtin", "mine"] as const;
export type TextSource = (typeof textSources)[number];

export const textSourceLabels: Readonly<Record<TextSource, string>> = {
  builtin: "Built-in texts",
  mine: "My texts",
};

export const textSourceStorageKey = "lumbrasa-normal-texts";

/** Only a stored "mine" chooses the learner's texts: a missing or damaged value leaves the built-in ones. */
export function textSourceOf(stored: string | null): TextSource {
  return stored === "mine" ? "mine" : "builtin";
}

const listeners = new Set<() => void>();
/** The choice made in this page when storage refused it; it holds until the page goes. */
let unstored: TextSource | undefined;

function storedChoice(): TextSource {
  try {
    return textSourceOf(window.localStorage.getItem(textSourceStorageKey));
  } catch {
    return "builtin";
  }
}

function subscribe(listener: () => void): () => void {
  listeners.add(listener);
  // Another open copy of the tutor may choose too.
  window.addEventListener("storage", listener);
  return () => {
    listeners.delete(listener);
    window.removeEventListener("storage", listener);
  };
}

function chooseTextSource(source: TextSource): void {
  try {
    window.localStorage.setItem(textSourceStorageKey, source);
    unstored = undefined;
  } catch {
    unstored = source;
  }
  for (const listener of listeners) listener();
}

/** The remembered source and a way to change it; the built-in texts while a pre-rendered page comes to life. */
export function useTextSource(): readonly [TextSource, (source: TextSource) => void] {
  const source = useSyncExternalStore(subscribe, () => unstored ?? storedChoice(), () => "builtin" as const);
  return [source, chooseTextSource];
}
