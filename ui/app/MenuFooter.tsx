function FlowerIcon() {
  return (
    <svg className="footer-icon" viewBox="0 0 20 20" aria-hidden="true">
      <g fill="#c026d3" stroke="#7c2d12" strokeWidth={0.6} strokeLinejoin="round">
        <path d="M10 2c2.5 3 2.5 7.5 0 10.5C7.5 9.5 7.5 5 10 2z" />
        <path d="M2.5 6.5c3.8 0 6.9 2.9 7.5 6.5-3.8.6-7-2.3-7.5-6.5z" />
        <path d="M17.5 6.5c-3.8 0-6.9 2.9-7.5 6.5 3.8.6 7-2.3 7.5-6.5z" />
      </g>
      <path d="M7.5 14.5h5l-1.2 3h-2.6z" fill="#4c1d95" />
      <circle cx="10" cy="13.2" r="1.1" fill="#a21caf" />
    </svg>
  );
}

// Drawn, not a character: without a colour-emoji font the heart character is an empty box.
function HeartIcon() {
  return (
    <svg className="footer-heart" viewBox="0 0 20 18" aria-hidden="true" data-testid="footer-heart">
      <path
        d="M10 17.2 8.6 15.9C3.6 11.4.3 8.4.3 4.8.3 2 2.5-.1 5.3-.1c1.6 0 3.1.7 4.7 2.4 1.6-1.7 3.1-2.4 4.7-2.4 2.8 0 5 2.1 5 4.9 0 3.6-3.3 6.6-8.3 11.1z"
        fill="#ef4444"
      />
    </svg>
  );
}

export function MenuFooter() {
  return (
    <footer className="menu-footer">
      <p className="footer-text footer-version">
        Version 1.0
        <FlowerIcon />
      </p>
      <p className="footer-text">
        Made with <HeartIcon /> in Lumbrasa
      </p>
    </footer>
  );
}
