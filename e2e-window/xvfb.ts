// A private X server for one test file: Xvfb picks a free display number and reports it.
import { spawn } from "node:child_process";
import { once } from "node:events";
import type { Readable } from "node:stream";

export interface XServer {
  display: string;
  stop(): Promise<void>;
}

export async function startXvfb(): Promise<XServer> {
  const server = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"], {
    stdio: ["ignore", "ignore", "inherit", "pipe"],
  });
  const report = server.stdio[3] as Readable;
  let text = "";
  for await (const chunk of report) {
    text += String(chunk);
    if (text.includes("\n")) break;
  }
  const number = Number.parseInt(text, 10);
  if (Number.isNaN(number)) throw new Error("Xvfb did not report a display");
  return {
    display: `:${number}`,
    async stop() {
      const exited = once(server, "exit");
      server.kill();
      await exited;
    },
  };
}
