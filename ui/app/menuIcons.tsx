import type { ReactNode } from "react";

// Menu icons that no library draws, in the same line style as the library's (24 grid, 2 wide, round ends).
function LineIcon({ size = 24, children }: { size?: number; children: ReactNode }) {
  return (
    <svg
      xmlns="http://www.w3.org/2000/svg"
      width={size}
      height={size}
      viewBox="0 0 24 24"
      fill="none"
      stroke="currentColor"
      strokeWidth={2}
      strokeLinecap="round"
      strokeLinejoin="round"
      aria-hidden="true"
    >
      {children}
    </svg>
  );
}

export function FruitBladeIcon({ size }: { size?: number }) {
  return (
    <LineIcon size={size}>
      <path d="M9.5 10a6 6 0 0 0 0 12z" />
      <path d="M13.5 10a6 6 0 0 1 0 12z" />
      <path d="M11.5 13 18 5l1.5 1.5z" />
      <path d="m19.5 4.5 2-2" />
    </LineIcon>
  );
}

export function BalloonBirdIcon({ size }: { size?: number }) {
  return (
    <LineIcon size={size}>
      <ellipse cx="7" cy="7.5" rx="4.5" ry="5.5" />
      <path d="m6 14.5 1-1.5 1 1.5z" />
      <path d="M7 14.5c-1.5 2 1.5 3 0 5s1 2.5 0 3" />
      <path d="M14 14c1.5-2 3.2-2 4.25.5 1.05-2.5 2.75-2.5 4.25-.5" />
    </LineIcon>
  );
}

export function FishBubblesIcon({ size }: { size?: number }) {
  return (
    <LineIcon size={size}>
      <path d="M2.5 15c3-4.5 9.5-5.5 13.5 0-4 5.5-10.5 4.5-13.5 0z" />
      <path d="m16 15 5-3.5v7z" />
      <path d="M6.5 14.5h.01" />
      <circle cx="5" cy="7" r="1.5" />
      <circle cx="8.5" cy="3.5" r="1" />
    </LineIcon>
  );
}

export function BookStarIcon({ size }: { size?: number }) {
  return (
    <LineIcon size={size}>
      <path d="M4 19.5v-15A2.5 2.5 0 0 1 6.5 2H20v20H6.5a2.5 2.5 0 0 1 0-5H20" />
      <path d="m12 6 1.2 2.5 2.8.4-2 2 .5 2.7L12 12.3l-2.5 1.3.5-2.7-2-2 2.8-.4z" />
    </LineIcon>
  );
}
