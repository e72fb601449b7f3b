/**
 * `part` of `whole` in whole percent, halves rounded up; 0 for an empty whole. Both are counts, and the
 * arithmetic stays in integers: a float quotient such as 23 / 40 * 100 lands just under its half and
 * would round down.
 */
export function wholePercent(part: number, whole: number): number {
  if (whole <= 0) return 0;
  return Math.floor((200 * part + whole) / (2 * whole));
}
