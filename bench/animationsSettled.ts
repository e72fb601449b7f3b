/**
 * Evaluated in a page: resolves once every animation that ends has ended, so a click is timed on a menu
 * already drawn, as a learner clicks it. A string, so the bundler's helpers for named functions do not reach
 * the page.
 */
export const animationsSettled = `Promise.all(
  document.getAnimations()
    .filter((animation) => animation.effect.getComputedTiming().endTime !== Infinity)
    .map((animation) => animation.finished),
).then(() => true)`;
