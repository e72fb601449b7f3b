import { useRef, type ChangeEvent } from "react";

interface FileChooserButtonProps {
  readonly label: string;
  /** The kinds of file offered first, as the input's `accept`. */
  readonly accept: string;
  readonly testId: string;
  readonly className?: string;
  readonly onFile: (file: File) => void;
}

/**
 * A button that opens the system's file chooser through a hidden file input, and hands over the file picked.
 * The input is emptied each time, so the same file can be picked again.
 */
export function FileChooserButton({ label, accept, testId, className = "modern-button", onFile }: FileChooserButtonProps) {
  const input = useRef<HTMLInputElement>(null);
  const chosen = (event: ChangeEvent<HTMLInputElement>) => {
    const file = event.target.files?.[0];
    event.target.value = "";
    if (file !== undefined) onFile(file);
  };
  return (
    <>
      <button type="button" className={className} onClick={() => input.current?.click()}>
        {label}
      </button>
      <input ref={input} type="file" accept={accept} className="visually-hidden" data-testid={testId} tabIndex={-1} aria-hidden="true" onChange={chosen} />
    </>
  );
}
