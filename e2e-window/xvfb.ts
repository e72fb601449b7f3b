// A private X server for one test file: Xvfb picks a free display number and reports it.
import type { Readable } from "node:stream";
import type { Watched } from "./eventually.ts";
import { startGroup } from "./processGroup.ts";

export interface XServer extends Watched {
  display: string;
  stop(): Promise<void>;
}

/** The first line Xvfb writes to `report`, without its newline; rejects if the stream ends before one. */
function firstLine(report: Readable): Promise<string> {
  return new Promise((resolve, reject) => {
    let text = "";
    report.setEncoding("utf8");
    report.on("data", (chunk: string) => {
      text += chunk;
      const end = text.indexOf("\n");
      if (end >= 0) resolve(text.slice(0, end));
    });
    report.once("close", () => reject(new Error(`the report ended after ${JSON.stringify(text)}`)));
  });
}

export async function startXvfb(): Promise<XServer> {
  // A server that resets when its last client leaves drops a client that connects during the reset, which
  // under load is seconds long: the program then "cannot open the X display" while the window probe comes
  // and goes.
  const server = startGroup(
    "Xvfb",
    "Xvfb",
    ["-displayfd", "3", "-noreset", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
    process.env,
    1,
  );
  let line: string;
  try {
    line = await firstLine(server.child.stdio[3] as Readable);
  } catch (error) {
    await server.stop();
    const { code, signal, stderr } = await server.ended;
    throw new Error(`Xvfb did not report a display; it ended with ${code ?? signal}:\n${stderr}`, { cause: error });
  }
  if (!/^\d+$/.test(line)) {
    await server.stop();
    throw new Error(`Xvfb reported ${JSON.stringify(line)} as its display number`);
  }
  const display = `:${line}`;
  return {
    display,
    failure() {
      const failure = server.failure();
      return failure && `the X server of display ${display} is gone: ${failure}`;
    },
    stop: () => server.stop(),
  };
}
