import type { RouteObject } from "react-router";
import { BirdTypingPage } from "../games/bird/BirdTypingPage.tsx";
import { RacingCarPage } from "../games/car/RacingCarPage.tsx";
import { DictionaryGamePage } from "../games/dictionary/DictionaryGamePage.tsx";
import { FruitGamePage } from "../games/fruit/FruitGamePage.tsx";
import { NormalGameScreen } from "../games/normal/NormalGameScreen.tsx";
import { UnderwaterTypingPage } from "../games/underwater/UnderwaterTypingPage.tsx";
import { LessonScreen } from "../lessons/LessonScreen.tsx";
import { MyTextsScreen } from "../mytexts/MyTextsScreen.tsx";
import { DictionaryPracticeScreen } from "../practice/DictionaryPracticeScreen.tsx";
import { ProgressScreen } from "../progress/ProgressScreen.tsx";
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
  { path: "/progress/", element: <ProgressScreen /> },
  { path: "/my-texts/", element: <MyTextsScreen /> },
  { path: "/game/", element: <GamesMenu /> },
  { path: "/game/normal/", element: <NormalGameScreen /> },
  { path: "/game/fruit-ninja/", element: <FruitGamePage /> },
  { path: "/game/dictionary/", element: <DictionaryGamePage /> },
  { path: "/game/car/", element: <RacingCarPage /> },
  { path: "/game/bird/", element: <BirdTypingPage /> },
  { path: "/game/underwater/", element: <UnderwaterTypingPage /> },
];

export const pagePaths: readonly string[] = pageRoutes.map((route) => route.path ?? "/");

export const appRoutes: RouteObject[] = [
  ...pageRoutes.map((route) => ({ ...route, caseSensitive: true })),
  { path: "*", element: <NotFoundScreen /> },
];
