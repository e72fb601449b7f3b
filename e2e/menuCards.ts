// Reads a menu's cards as the learner sees them: target, colour classes, title and description.
import type { Page } from "playwright-core";

export interface CardView {
  href: string | null;
  colour: string;
  title: string | null | undefined;
  description: string | null | undefined;
}

export async function readMenuCards(page: Page): Promise<CardView[]> {
  return page.locator("a.menu-card").evaluateAll((links) =>
    links.map((link) => {
      const colour = link.className.replace("menu-card ", "");
      const icon = link.querySelector(".menu-card-icon");
      const iconMatches = icon?.className === `menu-card-icon ${colour.replace("menu-card-", "menu-card-icon-")}`;
      const iconSize = icon?.querySelector("svg")?.getAttribute("width");
      return {
        href: link.getAttribute("href"),
        colour: iconMatches && iconSize === "28" ? colour : `${colour} (icon tile ${icon?.className}, ${iconSize})`,
        title: link.querySelector(".menu-card-title")?.textContent,
        description: link.querySelector(".menu-card-desc")?.textContent,
      };
    }),
  );
}
