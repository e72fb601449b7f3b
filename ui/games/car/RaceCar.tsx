/** A side view of a car facing the finish line, 40 by 24 units. */
export function RaceCar({ body, windows }: { body: string; windows: string }) {
  return (
    <svg viewBox="0 0 40 24" width="40" height="24" aria-hidden="true">
      <path d="M10 9 14.5 3h11l5 6z" fill={body} />
      <rect x="1" y="8.5" width="38" height="10" rx="3.5" fill={body} />
      <path d="M15.5 4.5h4.5V8.5h-7.2zM21.5 4.5h3.5l3 4h-6.5z" fill={windows} />
      <rect x="34" y="11" width="4" height="2.5" rx="1" fill={windows} />
      {[10, 30].map((centre) => (
        <g key={centre}>
          <circle cx={centre} cy="19" r="4.5" fill="#1e293b" />
          <circle cx={centre} cy="19" r="1.8" fill="#475569" />
        </g>
      ))}
    </svg>
  );
}
