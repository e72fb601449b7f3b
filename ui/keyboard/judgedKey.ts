import type { JudgedKey } from "../shell/progressPort.ts";
import { keyMap } from "./mapping.ts";

interface KeyOutput {
  readonly keyValue: string;
  readonly output: string;
}

// Key values by the first code unit of what they type, longest output first, so a text that holds a key's
// whole multi-code-point output names that key rather than one typing only its beginning.
const keysByFirstUnit: ReadonlyMap<string, readonly KeyOutput[]> = (() => {
  const byUnit = new Map<string, KeyOutput[]>();
  for (const [keyValue, output] of [...keyMap, [" ", " "] as const]) {
    const list = byUnit.get(output[0]!) ?? [];
    list.push({ keyValue, output });
    byUnit.set(output[0]!, list);
  }
  for (const list of byUnit.values()) list.sort((a, b) => b.output.length - a.output.length);
  return byUnit;
})();

/** The key value whose output continues `target` at `position`, or undefined when no key types it. */
export function expectedKeyValue(target: string, position: number): string | undefined {
  const candidates = keysByFirstUnit.get(target.charAt(position));
  return candidates?.find(({ output }) => target.startsWith(output, position))?.keyValue;
}

/** A key press judged against `target` with `typed` already done, as the progress store keeps it. */
export function judgedKey(target: string, typed: string, keyValue: string, correct: boolean): JudgedKey {
  return { pressed: keyValue, expected: expectedKeyValue(target, typed.length), correct };
}
