import { toast, ToastContainer } from "react-toastify";
import "react-toastify/ReactToastify.css";

let announced = 0;

/**
 * Announces a completed text. Earlier toasts go first, so one copy is shown at a time. Each toast has an
 * id of its own: the toast area keeps a dismissed toast's id until its exit animation ends and ignores a
 * new toast with that id, so a text finished meanwhile would go unannounced.
 */
export function announceCompletion(): void {
  toast.dismiss();
  announced += 1;
  toast.success("Great job! Exercise completed.", { toastId: `exercise-completed-${announced}` });
}

/**
 * The toast area. It belongs to the screen, not to one exercise, so a toast outlives the exercise that
 * raised it (the next text replaces that at once) and goes with the screen. The area is a polite live region
 * of its own, which says a completed text once; a toast that were an alert too would be said twice.
 */
export function CompletionToasts() {
  return (
    <ToastContainer
      position="bottom-center"
      autoClose={5000}
      hideProgressBar
      newestOnTop
      closeButton
      pauseOnHover
      pauseOnFocusLoss
      className="normal-game-toasts"
      role="none"
    />
  );
}
