// Made on first use: a date format loads its locale's calendar data, which only this screen needs, and
// every screen's module is evaluated when the page starts.
let dateFormat: Intl.DateTimeFormat | undefined;

/** A day as the learner reads it, such as "16 Dec 2026". */
export function dayOf(ms: number): string {
  dateFormat ??= new Intl.DateTimeFormat("en-GB", { day: "numeric", month: "short", year: "numeric" });
  return dateFormat.format(ms);
}

/** "1 exercise", "2 exercises", "1,234 characters". */
export function counted(count: number, one: string, many = `${one}s`): string {
  return `${count.toLocaleString("en")} ${count === 1 ? one : many}`;
}
