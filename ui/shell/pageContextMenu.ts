const editable = "input, textarea, [contenteditable]:not([contenteditable='false'])";

/**
 * Keeps the web view's own context menu (Back, Forward, Reload) off the page: Reload there silently throws
 * away a lesson. Editable fields keep their Cut, Copy and Paste.
 */
export function suppressPageContextMenu(event: MouseEvent): void {
  if (event.target instanceof Element && event.target.closest(editable)) return;
  event.preventDefault();
}
