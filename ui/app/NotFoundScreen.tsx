import { useEffect } from "react";
import { notFoundTitle } from "./documentTitles.ts";

export function NotFoundScreen() {
  useEffect(() => {
    const previous = document.title;
    document.title = notFoundTitle;
    return () => {
      document.title = previous;
    };
  }, []);
  return (
    <div className="not-found">
      <div>
        <h1 className="not-found-code">404</h1>
        <h2 className="not-found-message">This page could not be found.</h2>
      </div>
    </div>
  );
}
