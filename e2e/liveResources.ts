// Counts what a screen leaves running: pending timeouts, intervals, frame requests and window
// listeners. Install before the page's scripts run, then compare counts after leaving a screen.
import type { Page } from "playwright-core";

export interface LiveResources {
  readonly timeouts: number;
  readonly intervals: number;
  readonly frames: number;
  /** Window listeners by event type, only types with one or more. */
  readonly windowListeners: Record<string, number>;
}

export async function countLiveResources(page: Page): Promise<void> {
  await page.addInitScript(() => {
    const timeouts = new Set<number>();
    const intervals = new Set<number>();
    const frames = new Set<number>();
    const listeners = new Map<string, Set<unknown>>();
    const { setTimeout, clearTimeout, setInterval, clearInterval, requestAnimationFrame, cancelAnimationFrame } = window;
    const addListener = window.addEventListener.bind(window);
    const removeListener = window.removeEventListener.bind(window);
    Object.assign(window, {
      setTimeout: (handler: () => void, delay?: number) => {
        const id: number = setTimeout(() => {
          timeouts.delete(id);
          handler();
        }, delay);
        timeouts.add(id);
        return id;
      },
      clearTimeout: (id: number) => {
        timeouts.delete(id);
        clearTimeout(id);
      },
      setInterval: (handler: () => void, delay?: number) => {
        const id = setInterval(handler, delay);
        intervals.add(id);
        return id;
      },
      clearInterval: (id: number) => {
        intervals.delete(id);
        clearInterval(id);
      },
      requestAnimationFrame: (callback: FrameRequestCallback) => {
        const id = requestAnimationFrame((time) => {
          frames.delete(id);
          callback(time);
        });
        frames.add(id);
        return id;
      },
      cancelAnimationFrame: (id: number) => {
        frames.delete(id);
        cancelAnimationFrame(id);
      },
      addEventListener: (type: string, listener: unknown, options?: unknown) => {
        if (!listeners.has(type)) listeners.set(type, new Set());
        listeners.get(type)!.add(listener);
        addListener(type, listener as EventListener, options as AddEventListenerOptions);
      },
      removeEventListener: (type: string, listener: unknown, options?: unknown) => {
        listeners.get(type)?.delete(listener);
        removeListener(type, listener as EventListener, options as EventListenerOptions);
      },
      liveResources: () => ({
        timeouts: timeouts.size,
        intervals: intervals.size,
        frames: frames.size,
        windowListeners: Object.fromEntries([...listeners].filter(([, set]) => set.size > 0).map(([type, set]) => [type, set.size])),
      }),
    });
  });
}

export function liveResources(page: Page): Promise<LiveResources> {
  return page.evaluate(() => (window as unknown as { liveResources: () => LiveResources }).liveResources());
}
