import { FileText, SquareCheck } from "lucide-react";
import { MenuCards, type MenuCardEntry } from "./MenuCard.tsx";

const homeCards: readonly MenuCardEntry[] = [
  {
    to: "/learn-typing/",
    colour: "rose",
    icon: FileText,
    title: "Learn Typing",
    description: "Practice with structured lessons from beginner to expert level",
  },
  {
    to: "/game/",
    colour: "amber",
    icon: SquareCheck,
    title: "Typing Game",
    description: "Challenge yourself with timed games and interactive typing fun",
  },
];

export function HomeMenu() {
  return (
    <div className="menu-page">
      <div className="menu-page-inner">
        <header className="brand-header">
          <img
            src="/images/karen_flag.png"
            srcSet="/images/karen_flag-84.png 1x, /images/karen_flag-168.png 2x"
            alt="Lumbrasa Typing Tutor"
            loading="lazy"
            width={128}
            height={128}
          />
          <h1 className="brand-title">Lumbrasa Typing Tutor</h1>
          <p className="brand-subtitle">West Pwo-Karen Unicode</p>
          <p className="brand-subtitle">Master Lumbrasa Unicode typing with structured lessons and fun games</p>
        </header>
        <MenuCards entries={homeCards} />
      </div>
    </div>
  );
}
