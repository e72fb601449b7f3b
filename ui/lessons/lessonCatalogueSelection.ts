import type { DictionarySelection } from "../dictionary/loadDictionaryPool.ts";
import { deriveLessonSet } from "./lessonCatalogue.ts";
import type { LessonSet } from "./lessonLevels.ts";

/** The lesson screen trusts only a successful response; anything else leaves the built-in lessons. */
export const lessonCatalogueSelection: DictionarySelection<LessonSet> = {
  checksStatus: true,
  select: deriveLessonSet,
};
