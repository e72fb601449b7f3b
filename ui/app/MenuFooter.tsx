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

export function MenuFooter() {
  return (
    <footer className="menu-footer">
      <p className="footer-text footer-version">
        Version 1.0
        <FlowerIcon />
      </p>
      <p className="footer-text">
        Made with <span aria-hidden="true">❤️</span> in Lumbrasa
      </p>
    </footer>
  );
}
