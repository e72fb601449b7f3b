const emptyRoot = '<div id="root"></div>';
const titlePattern = /<title>[^<]*<\/title>/;

function escapeHtml(text: string): string {
  return text.replaceAll("&", "&amp;").replaceAll("<", "&lt;").replaceAll(">", "&gt;").replaceAll('"', "&quot;");
}

/**
 * Turns the client build's index.html into one page's document: the rendered markup in the root
 * element, which names the route it was rendered for and stays busy until the client has taken the markup
 * over, and the page's title.
 */
export function fillDocument(template: string, page: { route: string; title: string }, markup: string): string {
  if (template.split(emptyRoot).length !== 2) {
    throw new Error(`the document template must hold exactly one empty ${emptyRoot}`);
  }
  if (!titlePattern.test(template)) throw new Error("the document template has no <title>");
  // Replacer functions, so that "$" in the markup is never read as a replacement pattern.
  return template
    .replace(titlePattern, () => `<title>${escapeHtml(page.title)}</title>`)
    .replace(emptyRoot, () => `<div id="root" data-route="${escapeHtml(page.route)}" aria-busy="true">${markup}</div>`);
}
