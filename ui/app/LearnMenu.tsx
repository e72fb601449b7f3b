import { BookOpen, ChartLine, FilePenLine, FileText } from "lucide-react";
import { homeBackLink } from "../shell/backLinks.ts";
import { MenuCards, type MenuCardEntry } from "./MenuCard.tsx";
import { ScreenFrame } from "../shell/ScreenFrame.tsx";

const learnCards: readonly MenuCardEntry[] = [
  {
    to: "/learn/",
    colour: "blue",
    icon: FileText,
    title: "Learn Typing",
    description: "Practice with structured lessons from beginner to expert level",
  },
  {
    to: "/dictionary/learn/",
    colour: "emerald",
    icon: BookOpen,
    title: "Dictionary Typing",
    description: "Learn real Lumbrasa words with English meanings",
  },
  {
    to: "/progress/",
    colour: "violet",
    icon: ChartLine,
    title: "Progress",
    description: "See the keys you miss, your speed over time, and practise your weak keys",
  },
  {
    to: "/my-texts/",
    colour: "amber",
    icon: FilePenLine,
    title: "My Texts",
    description: "Paste or open Karen texts of your own, checked against the keyboard, and practise them",
  },
];

export function LearnMenu() {
  return (
    <ScreenFrame heading="Learn" back={homeBackLink}>
      <div className="menu-page">
        <div className="menu-page-inner">
          <MenuCards entries={learnCards} />
        </div>
      </div>
    </ScreenFrame>
  );
}
