// Reading stored or imported JSON field by field: a record reaches the screens only once every field is checked.

/** A field that is not what the record needs; its message says which and why. */
export class Invalid extends Error {}

export type Fields = Record<string, unknown>;

export function object(value: unknown, what: string): Fields {
  if (typeof value !== "object" || value === null || Array.isArray(value)) throw new Invalid(`${what} is not an object`);
  return value as Fields;
}

/** Why `read` finds its data invalid, or undefined when it reads it. */
export function problemOf(read: () => unknown): string | undefined {
  try {
    read();
    return undefined;
  } catch (error) {
    if (error instanceof Invalid) return error.message;
    throw error;
  }
}

export type ParsedVersioned<T> =
  | { readonly kind: "ok"; readonly record: T }
  | { readonly kind: "future"; readonly version: number }
  | { readonly kind: "invalid"; readonly reason: string };

/**
 * Reads JSON that carries a version: a newer version is reported, never misread; `read` checks the fields of
 * the current one and throws `Invalid` at the first that is wrong.
 */
export function parseVersioned<T>(json: string, version: number, what: string, read: (fields: Fields) => T): ParsedVersioned<T> {
  let value: unknown;
  try {
    value = JSON.parse(json);
  } catch {
    // Not only a syntax error: a document nested too deep for the parser fails as well.
    return { kind: "invalid", reason: "it is not JSON" };
  }
  try {
    const fields = object(value, what);
    if (typeof fields.version !== "number") throw new Invalid("it has no version");
    if (fields.version > version) return { kind: "future", version: fields.version };
    if (fields.version !== version) throw new Invalid(`version ${fields.version} is unknown`);
    return { kind: "ok", record: read(fields) };
  } catch (error) {
    if (error instanceof Invalid) return { kind: "invalid", reason: error.message };
    throw error;
  }
}
