// Builds the page as one self-contained file: the emscripten glue, its
// WebAssembly gzipped as base64 data in pieces (compiled while the page is
// read, see src/engineLoader.js), the bundled TypeScript, the style sheet and the
// manual (the HTML fragment mandoc writes from the manual page, kept as text
// and parsed when help is first opened) all go inside korvane.html, so that
// it runs from disk with nothing beside it.
// Usage: node build.mjs MODULE.js MANUAL.html OUTPUT.html
import { build } from "esbuild";
import { readFile, writeFile } from "node:fs/promises";
import { gzipSync } from "node:zlib";

const [modulePath, manualPath, outputPath] = process.argv.slice(2);
const here = new URL(".", import.meta.url);
const read = (path) => readFile(new URL(path, here), "utf8");

const bundle = await build({
  entryPoints: [new URL("src/main.ts", here).pathname],
  bundle: true,
  minify: true,
  format: "iife",
  target: "es2022",
  write: false,
});
// Closing tags inside a script would end it early.
const inline = (js) => js.replaceAll("</script", "<\\/script");
const template = await read("src/page.html");
const css = await read("src/page.css");
const moduleJs = await readFile(modulePath, "utf8");
const wasm = gzipSync(await readFile(modulePath.replace(/\.js$/, ".wasm")), { level: 9 });
// The gzipped module in pieces of 48 KiB, each base64 on its own and followed
// by the script that hands it to the engine's loader as soon as it is read.
const pieceBytes = 48 * 1024;
const pieces = [];
for (let at = 0; at < wasm.length; at += pieceBytes) {
  const last = at + pieceBytes >= wasm.length;
  pieces.push(
    `<script type="application/wasm-base64">${wasm.subarray(at, at + pieceBytes).toString("base64")}</script>` +
      `<script>korvaneEnginePiece(document.currentScript.previousElementSibling, ${last})</script>`,
  );
}
const loader = await read("src/engineLoader.js");
const start = await read("src/engineStart.js");
const manual = await readFile(manualPath, "utf8");
// The manual is the text of a script element, which a closing tag or a
// comment's opening would end or change.
if (/<\/script|<!--/i.test(manual)) throw new Error(`${manualPath}: </script or <!-- in the manual`);
const out = template
  .replace("/*STYLE*/", () => css)
  .replace("<!--MANUAL-->", () => manual)
  .replace("<!--WASM-->", () => pieces.join("\n"))
  .replace("/*LOADER*/", () => inline(loader))
  .replace("/*MODULE*/", () => inline(moduleJs))
  .replace("/*START*/", () => inline(start))
  .replace("/*PAGE*/", () => inline(bundle.outputFiles[0].text));
await writeFile(outputPath, out);
