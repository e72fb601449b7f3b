import { toast, ToastContainer } from "react-toastify";
import "react-toastify/ReactToastify.css";

const completionToastId = "exercise-completed";

/**
 * Announces a completed text. Earlier toasts go first; the fixed id keeps a second copy out while one is
 * still shown.
 */
export function announceCompletion(): void {
  toast.dismiss();
  toast.success("Great job! Exercise completed.", { toastId: completionToastId });
}

/**
 * The toast area. It belongs to the screen, not to one exercise, so a toast outlives the exercise that
 * raised it (the next text replaces that at once) and goes with the screen.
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
    />
  );
}
