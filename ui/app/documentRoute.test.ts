import { describe, expect, it } from "vitest";
import { addressForDocument } from "./documentRoute.ts";

describe("address of a pre-rendered document", () => {
  it.each([
    { document: "/", pathname: "/", moveTo: null },
    { document: "/learn/", pathname: "/learn/", moveTo: null },
    { document: "/learn/", pathname: "/learn", moveTo: null },
    { document: "/game/car/", pathname: "/game/car/", moveTo: null },
    { document: "/_not-found/", pathname: "/404.html", moveTo: null },
    { document: "/_not-found/", pathname: "/404/", moveTo: null },
    { document: "/", pathname: "/no-such-page/", moveTo: "/" },
    { document: "/", pathname: "/index.html", moveTo: "/" },
    { document: "/", pathname: "/LEARN/", moveTo: "/" },
    { document: "/", pathname: "/learn/../index.html", moveTo: "/" },
  ])("document $document at $pathname moves to $moveTo", ({ document, pathname, moveTo }) => {
    expect(addressForDocument(document, pathname)).toBe(moveTo);
  });

  it("leaves a document without a named route where it is", () => {
    expect(addressForDocument(undefined, "/anything/")).toBeNull();
  });
});
