import { ChevronLeft } from "lucide-react";
import { Link } from "react-router";
import type { BackLink } from "./backLinks.ts";

export function BackButton({ link }: { link: BackLink }) {
  return (
    <Link to={link.to} className="back-button">
      <ChevronLeft size={16} />
      {link.text}
    </Link>
  );
}
