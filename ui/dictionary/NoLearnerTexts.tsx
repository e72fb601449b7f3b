import { Link } from "react-router";
import "./NoLearnerTexts.css";

/** Where a screen would practise the learner's own texts and there are none yet: says so and leads to them. */
export function NoLearnerTexts() {
  return (
    <div className="no-learner-texts" role="status">
      <p>You have no texts of your own yet. Paste or open a Karen text on My Texts to practise it here.</p>
      <Link to="/my-texts/" className="modern-button button-primary">
        Add a text on My Texts
      </Link>
    </div>
  );
}
