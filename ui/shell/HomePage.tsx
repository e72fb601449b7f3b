import { useEffect, useState } from "react";

// First page: proves the Karen font face and a fetch of the dictionary on the app origin.
export function HomePage() {
  const [entryCount, setEntryCount] = useState<number | null>(null);
  useEffect(() => {
    const controller = new AbortController();
    fetch("/englishtopwo.json", { signal: controller.signal })
      .then((response) => response.json())
      .then((entries: unknown) => setEntryCount(Array.isArray(entries) ? entries.length : 0))
      .catch(() => undefined);
    return () => controller.abort();
  }, []);
  return (
    <main>
      <h1 style={{ fontFamily: "lumbrasaFont" }}>Lumbrasa Typing Tutor</h1>
      <p data-testid="dictionary-count">{entryCount ?? ""}</p>
    </main>
  );
}
