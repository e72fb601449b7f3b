// The shared style sheet comes first, so that a screen's own rules follow it.
import "./shell/styles/index.css";
import { requestDictionaryOnRouteEntry } from "./app/dictionaryOnEntry.ts";
import { textSizeStore } from "./app/textSizeStore.ts";
import { themeStore } from "./app/themeStore.ts";
import { suppressPageContextMenu } from "./shell/pageContextMenu.ts";
import { followWindowHeight } from "./shell/windowHeight.ts";

themeStore.start();
textSizeStore.start();
followWindowHeight();
requestDictionaryOnRouteEntry();
document.addEventListener("contextmenu", suppressPageContextMenu);

// The pre-rendered page is drawn first, in the learner's theme; the script that brings it to life is
// loaded and run after that first frame.
requestAnimationFrame(() => setTimeout(() => void import("./boot.tsx")));
