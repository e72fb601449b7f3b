import type { RouteObject } from "react-router";
import { BirdTypingPage } from "../games/bird/BirdTypingPage.tsx";
import { UnderwaterTypingPage } from "../games/underwater/UnderwaterTypingPage.tsx";
import { DictionaryPracticeScreen } from "../practice/DictionaryPracticeScreen.tsx";
import { LessonScreen } from "../lessons/LessonScreen.tsx";
import { gamesBackLink } from "../shell/backLinks.ts";
import { EmptyScreen } from "./EmptyScreen.tsx";
import { GamesMenu } from "./GamesMenu.tsx";
import { HomeMenu } from "./HomeMenu.tsx";
import { LearnMenu } from "./LearnMenu.tsx";
import { NotFoundScreen } from "./NotFoundScreen.tsx";

/** Every page of the tutor, one screen each. Paths end in "/"; a request without it matches too. */
const pageRoutes: RouteObject[] = [
  { path: "/", element: <HomeMenu /> },
  { path: "/learn-typing/", element: <LearnMenu /> },
  { path: "/learn/", element: <LessonScreen /> },
  { path: "/dictionary/learn/", element: <DictionaryPracticeScreen /> },
  { path: "/game/", element: <GamesMenu /> },
  { path: "/game/normal/", element: <EmptyScreen heading="Normal Typing Game" back={gamesBackLink} /> },
  { path: "/game/fruit-ninja/", element: <EmptyScreen heading="Fruit Ninja Typing" back={gamesBackLink} /> },
  { path: "/game/dictionary/", element: <EmptyScreen heading="Dictionary Typing Game" back={gamesBackLink} /> },
  { path: "/game/car/", element: <EmptyScreen heading="Racing Car Typing" back={gamesBackLink} /> },
  { path: "/game/bird/", element: <BirdTypingPage /> },
  { path: "/game/underwater/", element: <UnderwaterTypingPage /> },
];

export const pagePaths: readonly string[] = pageRoutes.map((route) => route.path ?? "/");

export const appRoutes: RouteObject[] = [
  ...pageRoutes.map((route) => ({ ...route, caseSensitive: true })),
  { path: "*", element: <NotFoundScreen /> },
];
