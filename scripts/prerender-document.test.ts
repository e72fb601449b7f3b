import { describe, expect, it } from "vitest";
import { fillDocument } from "./prerender-document.ts";

const template =
  '<!doctype html><html lang="en"><head><title>Lumbrasa Typing Tutor</title></head>' +
  '<body><div id="root"></div><script type="module" src="/assets/main.js"></script></body></html>';

describe("filling a page document", () => {
  it("puts the markup in the root, names the route there and sets the title", () => {
    const html = fillDocument(template, { route: "/_not-found/", title: "404: This page could not be found." }, "<p>x</p>");

    expect(html).toBe(
      '<!doctype html><html lang="en"><head><title>404: This page could not be found.</title></head>' +
        '<body><div id="root" data-route="/_not-found/" aria-busy="true"><p>x</p></div>' +
        '<script type="module" src="/assets/main.js"></script></body></html>',
    );
  });

  it("keeps dollar signs of the markup as they are", () => {
    const html = fillDocument(template, { route: "/", title: "T" }, "<p>$& $' $$</p>");

    expect(html).toContain(`<div id="root" data-route="/" aria-busy="true"><p>$& $' $$</p></div>`);
  });

  it("escapes the title and the route", () => {
    const html = fillDocument(template, { route: '/a"b/', title: "<T & U>" }, "");

    expect(html).toContain("<title>&lt;T &amp; U&gt;</title>");
    expect(html).toContain('data-route="/a&quot;b/"');
  });

  it.each([
    { name: "an already filled document", text: template.replace('<div id="root"></div>', '<div id="root">x</div>') },
    { name: "a document without a title", text: template.replace(/<title>.*<\/title>/, "") },
  ])("refuses $name", ({ text }) => {
    expect(() => fillDocument(text, { route: "/", title: "T" }, "")).toThrow();
  });
});
