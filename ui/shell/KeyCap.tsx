import "./KeyCap.css";

/** A key of the keyboard as a prompt names it: a word such as "Enter", or the symbol on the key. */
export function KeyCap({ legend }: { readonly legend: string }) {
  return <kbd className={/\p{L}/u.test(legend) ? "key-cap" : "key-cap key-cap-symbol"}>{legend}</kbd>;
}
