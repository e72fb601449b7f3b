/** A key that types one character (Space too), not one that moves focus, presses Enter or is a shortcut. */
export function isTypingKey(event: KeyboardEvent): boolean {
  return Array.from(event.key).length === 1 && !event.ctrlKey && !event.metaKey && !event.altKey;
}

function isEditable(target: EventTarget | null): boolean {
  return target instanceof HTMLElement && (target.isContentEditable || target.matches("input, textarea"));
}

/**
 * While a screen takes typing keys from the whole window, a focused button, link or list keeps none of
 * them: Space would press the button and a letter would pick another entry of a list. A text field keeps
 * its keys, since that is where the learner types.
 */
export function keepTypingKeyFromControls(event: KeyboardEvent): void {
  if (isTypingKey(event) && !isEditable(event.target)) event.preventDefault();
}
