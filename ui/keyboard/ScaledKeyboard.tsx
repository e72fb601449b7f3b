import { keyboardNaturalSize } from "./geometry.ts";
import { OnScreenKeyboard, type OnScreenKeyboardProps } from "./OnScreenKeyboard.tsx";

/** The on-screen keyboard drawn at `scale`, in a box exactly as large as the scaled picture. */
export function ScaledKeyboard({ scale, ...keyboard }: OnScreenKeyboardProps & { readonly scale: number }) {
  return (
    <div
      className="scaled-keyboard"
      data-testid="scaled-keyboard"
      style={{
        width: Math.floor(keyboardNaturalSize.width * scale),
        height: Math.floor(keyboardNaturalSize.height * scale),
      }}
    >
      <div className="scaled-keyboard-picture" style={{ transform: `scale(${scale})` }}>
        <OnScreenKeyboard {...keyboard} />
      </div>
    </div>
  );
}
