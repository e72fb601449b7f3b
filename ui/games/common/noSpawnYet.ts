/**
 * The last spawn's frame time of a round that has spawned nothing: earlier than any frame, so the round's
 * first frame spawns however soon after the page opened it comes (frame times count from the page's start).
 */
export const noSpawnYet = Number.NEGATIVE_INFINITY;
