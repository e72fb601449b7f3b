import { ArrowLeft } from "lucide-react";
import { memo } from "react";
import { useAfterPaint } from "../shell/useAfterPaint.ts";
import { KeyLegend } from "./KeyLegend.tsx";
import { keyboardRows, type KeyboardKey, type SpecialKey, type SpecialKeyId } from "./geometry.ts";
import { keyLayout } from "./layout.ts";
import { lightKeys, type KeyboardLighting, type LightingRequest } from "./lighting.ts";
import "./OnScreenKeyboard.css";

export interface OnScreenKeyboardProps extends LightingRequest {
  /** Compare character keys with `compositeExpected` only; a given `compositeExpected` is the target anyway. */
  readonly compositeOnly?: boolean;
  /** Whether a Shift key is held; the picture shows the key to press next and does not follow it. */
  readonly shiftPressed?: boolean;
  /** Per-key tints drawn over the faces (a heat map), by the key's `data-key`. */
  readonly keyShades?: ReadonlyMap<string, KeyShade>;
}

export interface KeyShade {
  /** A CSS image laid over the key's face, such as a gradient with one colour per layer. */
  readonly image: string;
  /** What the tint means, for the key's tooltip and accessible name. */
  readonly title: string;
}

function isSpecialKeyLit(id: SpecialKeyId, lighting: KeyboardLighting): boolean {
  if (id === "ShiftLeft") return lighting.leftShift;
  if (id === "ShiftRight") return lighting.rightShift;
  if (id === "Space") return lighting.space;
  return false;
}

function SystemKeyIcon() {
  return (
    <svg className="osk-icon" width="14" height="14" viewBox="0 0 14 14" aria-hidden="true">
      <rect x="0" y="0" width="6" height="6" rx="1" />
      <rect x="8" y="0" width="6" height="6" rx="1" />
      <rect x="0" y="8" width="6" height="6" rx="1" />
      <rect x="8" y="8" width="6" height="6" rx="1" />
    </svg>
  );
}

function SpecialKeyFace({ face }: Pick<SpecialKey, "face">) {
  if ("label" in face) return <span className="osk-special-label">{face.label}</span>;
  if (face.icon === "backspace") return <ArrowLeft className="osk-icon" size={18} aria-label="Backspace" />;
  return <SystemKeyIcon />;
}

function isKeyLit(keyboardKey: KeyboardKey, lighting: KeyboardLighting): boolean {
  return keyboardKey.kind === "character"
    ? lighting.characterKeys.has(keyboardKey.key)
    : isSpecialKeyLit(keyboardKey.id, lighting);
}

const keyId = (keyboardKey: KeyboardKey) => (keyboardKey.kind === "character" ? keyboardKey.key : keyboardKey.id);

const allKeys = keyboardRows.flat();

/** The `data-key`s of the keys `request` lights, space-separated (no key's is a space). */
function litKeyIds(request: LightingRequest): string {
  const lighting = lightKeys(request);
  return allKeys
    .filter((keyboardKey) => isKeyLit(keyboardKey, lighting))
    .map(keyId)
    .join(" ");
}

interface KeyboardKeyViewProps {
  readonly keyboardKey: KeyboardKey;
  readonly lit: boolean;
  readonly shade: KeyShade | undefined;
}

// Only the keys whose light changes are drawn again when the next key moves on.
const KeyboardKeyView = memo(function KeyboardKeyView({ keyboardKey, lit, shade }: KeyboardKeyViewProps) {
  const isCharacter = keyboardKey.kind === "character";
  return (
    <div
      className={lit ? "osk-key osk-key-lit" : "osk-key"}
      style={{
        width: isCharacter ? keyLayout[keyboardKey.key].width : keyboardKey.width,
        backgroundImage: shade?.image,
      }}
      data-key={keyId(keyboardKey)}
      data-lit={lit}
      title={shade?.title}
    >
      {isCharacter ? <KeyLegend layoutKey={keyboardKey.key} /> : <SpecialKeyFace face={keyboardKey.face} />}
    </div>
  );
});

/** A US keyboard showing both Karen layers, with the next key and its opposite-hand Shift lit. */
export function OnScreenKeyboard(props: OnScreenKeyboardProps) {
  // The keys light a frame after the text that moved them on has been drawn: painted in one frame, the two
  // changes far apart cost a repaint of everything between them.
  const litIds = new Set(useAfterPaint(litKeyIds(props)).split(" "));
  return (
    <div className="osk-keyboard">
      {keyboardRows.map((row, rowIndex) => (
        <div className="osk-row" key={rowIndex}>
          {row.map((keyboardKey) => {
            const id = keyId(keyboardKey);
            return (
              <KeyboardKeyView
                key={id}
                keyboardKey={keyboardKey}
                lit={litIds.has(id)}
                shade={props.keyShades?.get(id)}
              />
            );
          })}
        </div>
      ))}
    </div>
  );
}
