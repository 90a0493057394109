// The page's TypeScript against the module it runs: each struct the module
// maps (structFields) is declared once in engine.ts with the same members,
// each optional where the module may leave it out, every text the page
// names is in the core's table, and what the form shows of its inputs is
// the workbench's, as in the window.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtemp, readdir, readFile, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { launchBrowser, openPage } from "./browser.mjs";
import { typeInto } from "./pageDriver.mjs";

const web = new URL("..", import.meta.url).pathname;
const source = join(web, "src");

let browser;
let module;
before(async () => {
  browser = await launchBrowser();
  const { page } = await openPage(browser);
  module = await page.evaluate(async () => {
    const m = await createKorvaneModule();
    return { structs: m.structFields(), texts: JSON.parse(new TextDecoder().decode(m.startupTables())) };
  });
  await page.close();
});
after(() => browser.close());

test("each struct the module maps is declared in engine.ts with its members", async () => {
  // The declarations are checked by the compiler itself: a file that holds
  // only `true` where the members agree.
  const lines = [
    `import type * as E from ${JSON.stringify(join(source, "engine.ts"))};`,
    "type OptionalKeys<T> = { [K in keyof T]-?: {} extends Pick<T, K> ? K : never }[keyof T];",
    "type RequiredKeys<T> = Exclude<keyof T, OptionalKeys<T>>;",
    "type Same<A, B> = [A] extends [B] ? ([B] extends [A] ? true : false) : false;",
  ];
  const union = (names) => (names.length ? names.map((n) => JSON.stringify(n)).join(" | ") : "never");
  for (const [name, members] of Object.entries(module.structs)) {
    const required = members.filter((m) => !m.optional).map((m) => m.name);
    const optional = members.filter((m) => m.optional).map((m) => m.name);
    lines.push(`export const ${name}Required: Same<RequiredKeys<E.${name}>, ${union(required)}> = true;`);
    lines.push(`export const ${name}Optional: Same<OptionalKeys<E.${name}>, ${union(optional)}> = true;`);
  }
  const folder = await mkdtemp(join(tmpdir(), "korvane-structs-"));
  const file = join(folder, "structs.ts");
  await writeFile(file, lines.join("\n") + "\n");
  try {
    const tsc = join(web, "node_modules/.bin/tsc");
    const args = ["--noEmit", "--strict", "--target", "ES2022", "--module", "ES2022", "--moduleResolution", "bundler"];
    let output = "";
    try {
      execFileSync(tsc, [...args, "--lib", "ES2022,DOM,DOM.Iterable", "--skipLibCheck", file], { encoding: "utf8" });
    } catch (error) {
      output = `${error.stdout}${error.stderr}`;
    }
    // Name the structs that disagree, not the lines of a generated file.
    const disagreeing = [...output.matchAll(/structs\.ts\((\d+),/g)].map((m) => lines[Number(m[1]) - 1].split(":")[0]);
    assert.equal(output, "", `declarations that differ from the module: ${disagreeing.map((d) => d.replace("export const ", "")).join(", ")}\n${output}`);
  } finally {
    await rm(folder, { recursive: true, force: true });
  }
  assert.ok(Object.keys(module.structs).includes("DesignView"));
});

test("every text the page names is in the core's table", async () => {
  const used = { texts: new Set(), lists: new Set() };
  for (const name of await readdir(source)) {
    if (!name.endsWith(".ts")) continue;
    const code = await readFile(join(source, name), "utf8");
    for (const [, table, key] of code.matchAll(/\b(texts|lists)\.(\w+)/g)) used[table].add(key);
  }
  assert.ok(used.texts.size > 30);
  for (const table of ["texts", "lists"]) {
    const missing = [...used[table]].filter((key) => !(key in module.texts[table]));
    assert.deepEqual(missing, [], `${table} the module does not have`);
  }
});

test("each box shows its unit and carries its tip, and a text read otherwise is marked with how it is read", async () => {
  const { page, problems } = await openPage(browser);
  try {
    // The tip is the box's description; the unit it names is beside the box or in its caption.
    const boxes = await page.$$eval(".design-form input[type=text], .design-form select", (inputs) =>
      inputs.map((e) => ({
        name: e.name,
        tip: e.title,
        description: e.getAttribute("aria-description"),
        caption: e.labels[0].textContent,
        unit: e.nextElementSibling.textContent,
      })),
    );
    assert.equal(boxes.length, 20);
    for (const { name, tip, description, caption, unit } of boxes) {
      assert.ok(description.startsWith(caption), `${name}: ${description}`);
      assert.equal(tip, description, name);
      const named = /；单位 ([^；]+)/.exec(description)?.[1];
      if (named) assert.ok(unit === named || caption.includes(`(${named})`), `${name}: ${named} not shown`);
      else assert.equal(unit, "", name);
    }
    const box = '[name="initialAxleLoads"]';
    const shown = () =>
      page.$eval(box, (e) => ({ tip: e.title, reading: e.dataset.reading ?? null, marked: e.classList.contains("reading-mark") }));
    const plain = await shown();
    assert.deepEqual(plain, { tip: plain.tip, reading: null, marked: false });
    for (const [typed, read] of [["2100x", /2100/], ["1,300", /按 1 计算/], ["", /./], ["２１００", /按 0 计算.*全角/]]) {
      await typeInto(page, box, typed);
      const marked = await shown();
      assert.equal(marked.marked, true, typed);
      assert.match(marked.reading, read, typed);
      assert.equal(marked.tip, `${marked.reading}\n${plain.tip}`, typed);
    }
    // The check names the empty box that stops it, not only the arithmetic.
    await typeInto(page, '[name="slabThickness"]', "");
    assert.match(await page.$eval('[data-field="error"]', (e) => e.textContent), /其中未填写或为 0 的：.*板块厚度/);
  } finally {
    await page.close();
  }
  assert.deepEqual(problems, []);
});

test("where no worker can start, the page compiles the engine itself and checks as it does with one", async () => {
  const verdicts = [];
  const noWorker = () => (window.Worker = undefined);
  // A browser older than Uint8Array.fromBase64 decodes the pieces with atob.
  const noWorkerNorFromBase64 = () => {
    window.Worker = undefined;
    delete Uint8Array.fromBase64;
  };
  for (const onNewDocument of [undefined, noWorker, noWorkerNorFromBase64]) {
    const { page, problems } = await openPage(browser, { onNewDocument });
    try {
      await typeInto(page, '[name="slabThickness"]', "0.25");
      verdicts.push(await page.$eval('[data-field="thicknessAdequate"]', (e) => e.textContent));
    } finally {
      await page.close();
    }
    assert.deepEqual(problems, []);
  }
  assert.deepEqual(verdicts.slice(1), [verdicts[0], verdicts[0]]);
  assert.match(verdicts[0], /^结论：/);
});
