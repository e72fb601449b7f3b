import type { ComponentType } from "react";
import { Link } from "react-router";

export type MenuCardColour = "blue" | "amber" | "emerald" | "rose" | "violet" | "cyan";

export interface MenuCardEntry {
  to: string;
  colour: MenuCardColour;
  icon: ComponentType<{ size?: number }>;
  title: string;
  description: string;
}

function MenuCard({ entry }: { entry: MenuCardEntry }) {
  const Icon = entry.icon;
  return (
    <Link to={entry.to} className={`menu-card menu-card-${entry.colour}`}>
      <span className={`menu-card-icon menu-card-icon-${entry.colour}`}>
        <Icon size={28} />
      </span>
      <h2 className="menu-card-title">{entry.title}</h2>
      <p className="menu-card-desc">{entry.description}</p>
    </Link>
  );
}

export function MenuCards({ entries }: { entries: readonly MenuCardEntry[] }) {
  return (
    <nav className="menu-cards">
      {entries.map((entry) => (
        <MenuCard key={entry.to} entry={entry} />
      ))}
    </nav>
  );
}
