import { Car, Clock } from "lucide-react";
import { homeBackLink } from "../shell/backLinks.ts";
import { MenuCards, type MenuCardEntry } from "./MenuCard.tsx";
import { BalloonBirdIcon, BookStarIcon, FishBubblesIcon, FruitBladeIcon } from "./menuIcons.tsx";
import { ScreenFrame } from "../shell/ScreenFrame.tsx";

const gameCards: readonly MenuCardEntry[] = [
  {
    to: "/game/normal/",
    colour: "emerald",
    icon: Clock,
    title: "Normal Typing Game",
    description: "Classic 60-second timed challenge with scoring and progress tracking",
  },
  {
    to: "/game/fruit-ninja/",
    colour: "rose",
    icon: FruitBladeIcon,
    title: "Fruit Ninja Typing",
    description: "Slice flying characters by typing them before they disappear",
  },
  {
    to: "/game/dictionary/",
    colour: "blue",
    icon: BookStarIcon,
    title: "Dictionary Typing Game",
    description: "Type dictionary words against the clock with scoring and streaks",
  },
  {
    to: "/game/car/",
    colour: "violet",
    icon: Car,
    title: "Racing Car Typing",
    description: "Race against an AI car with 4 difficulty levels",
  },
  {
    to: "/game/bird/",
    colour: "cyan",
    icon: BalloonBirdIcon,
    title: "Bird Typing",
    description: "Type balloon letters before birds reach the left side",
  },
  {
    to: "/game/underwater/",
    colour: "blue",
    icon: FishBubblesIcon,
    title: "Underwater Sea Animal Typing",
    description: "Type Lumbrasa dictionary words to catch moving sea animals",
  },
];

export function GamesMenu() {
  return (
    <ScreenFrame heading="Typing Games" back={homeBackLink}>
      <div className="menu-page">
        <div className="menu-page-inner">
          <MenuCards entries={gameCards} />
        </div>
      </div>
    </ScreenFrame>
  );
}
