// Builds the page as one self-contained file: the emscripten module (with its
// WebAssembly inlined), the bundled TypeScript, the style sheet and the
// manual (the HTML fragment mandoc writes from the manual page) all go inside
// korvane.html, so that it runs from disk with nothing beside it.
// Usage: node build.mjs MODULE.js MANUAL.html OUTPUT.html
import { build } from "esbuild";
import { readFile, writeFile } from "node:fs/promises";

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
const manual = await readFile(manualPath, "utf8");
const out = template
  .replace("/*STYLE*/", () => css)
  .replace("<!--MANUAL-->", () => manual)
  .replace("/*MODULE*/", () => inline(moduleJs))
  .replace("/*PAGE*/", () => inline(bundle.outputFiles[0].text));
await writeFile(outputPath, out);
