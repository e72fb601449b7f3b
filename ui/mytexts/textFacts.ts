const dateFormat = new Intl.DateTimeFormat("en-GB", { day: "numeric", month: "short", year: "numeric" });

/** A day as the learner reads it, such as "16 Dec 2026". */
export function dayOf(ms: number): string {
  return dateFormat.format(ms);
}

/** "1 exercise", "2 exercises", "1,234 characters". */
export function counted(count: number, one: string, many = `${one}s`): string {
  return `${count.toLocaleString("en")} ${count === 1 ? one : many}`;
}
