import { createSettingStore } from "./settingStore.ts";
import { decideStartTextSize, initialTextSize, nextTextSize, textSizeScales, textSizeStorageKey } from "./textSize.ts";

/** The tutor's text size, shared by the entry (start-up) and the frame (display and button). */
export const textSizeStore = createSettingStore(initialTextSize, decideStartTextSize, nextTextSize, {
  readStored: () => window.localStorage.getItem(textSizeStorageKey),
  writeStored: (size) => window.localStorage.setItem(textSizeStorageKey, size),
  show(size) {
    document.documentElement.setAttribute("data-text-size", size);
    document.documentElement.style.setProperty("--text-scale", String(textSizeScales[size]));
    // Views sized from the window's dimensions measure again, as after a resize.
    window.dispatchEvent(new Event("resize"));
  },
});
