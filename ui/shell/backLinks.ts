/** Where a screen's back link leads, and what it says. */
export interface BackLink {
  text: string;
  to: string;
}

export const homeBackLink: BackLink = { text: "Home", to: "/" };
export const lessonBackLink: BackLink = { text: "Learn Back", to: "/learn-typing/" };
export const practiceBackLink: BackLink = { text: "Back", to: "/learn-typing/" };
export const gamesBackLink: BackLink = { text: "Games", to: "/game/" };
export const progressBackLink: BackLink = { text: "Back", to: "/learn-typing/" };
export const myTextsBackLink: BackLink = { text: "Back", to: "/learn-typing/" };
