import { outputPositionsOfBothLayers, unshiftedOutputPositions } from "../keyboard/keyOutputs.ts";

/** What the 47 character keys type without Shift, in row order, each once (43 texts). */
export const unshiftedKeyOutputs: readonly string[] = [...unshiftedOutputPositions.keys()];

/** What the character keys type on either layer, unshifted before shifted, in row order, each once (77 texts). */
export const keyOutputsOfBothLayers: readonly string[] = [...outputPositionsOfBothLayers.keys()];
