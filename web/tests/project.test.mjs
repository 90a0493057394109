// The page's project panel against the checker: a project the checker made
// opens with its sections, its comparison table reads as the checker prints
// it, and what the page saves the checker reads back.
import assert from "node:assert/strict";
import { mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { launchBrowser, withFreshPage } from "./browser.mjs";
import { checkerJson, runChecker } from "./checker.mjs";
import {
  downloads,
  fill2011,
  formInput,
  pickFileFor,
  savedFiles,
  scratchFile,
  stubSavePicker,
  takeMessage,
} from "./pageDriver.mjs";

let browser;
let folder;
let projectFile;
before(async () => {
  browser = await launchBrowser();
  folder = await mkdtemp(join(tmpdir(), "korvane-project-"));
  projectFile = join(folder, "道路.kvproj");
  // Two sections made as a script makes them; the second does not hold.
  runChecker(["--project", projectFile, "--add-section", "路段1", "--set", "initialAxleLoads=2400"]);
  runChecker(["--project", projectFile, "--add-section", "路段2", "--set", "slabThickness=0.18"]);
});
after(async () => {
  await browser.close();
  await rm(folder, { recursive: true, force: true });
});

const withPage = (run) => withFreshPage(browser, run);

// RFC 4180 records, as the checker's --csv writes them.
function parseCsv(text) {
  const records = [];
  let record = [];
  let cell = "";
  let quoted = false;
  for (let i = 0; i < text.length; ++i) {
    const c = text[i];
    if (quoted) {
      if (c === '"' && text[i + 1] === '"') cell += text[++i];
      else if (c === '"') quoted = false;
      else cell += c;
    } else if (c === '"') quoted = true;
    else if (c === ",") [record, cell] = [[...record, cell], ""];
    else if (c === "\n" || c === "\r") {
      if (c === "\r" && text[i + 1] === "\n") ++i;
      records.push([...record, cell]);
      [record, cell] = [[], ""];
    } else cell += c;
  }
  if (cell || record.length) records.push([...record, cell]);
  return records;
}

function shownComparison(page) {
  return page.$eval(".project-comparison", (table) =>
    [...table.rows].map((tr) => [...tr.cells].map((c) => c.textContent)),
  );
}

async function openProject(page, path) {
  await page.click('[data-command="project"]');
  await pickFileFor(page, '[name="openProject"]', path);
  await page.waitForFunction(() => document.querySelectorAll(".project-tree .section").length > 0 && document.title.includes("–"));
}

test("a project opens with its sections, and its comparison reads as the checker's", () =>
  withPage(async (page) => {
    await openProject(page, projectFile);
    const sections = await page.$$eval(".project-tree .section .name", (names) => names.map((n) => n.textContent));
    assert.deepEqual(sections, ["路段1", "路段2"]);
    assert.equal((await formInput(page)).initialAxleLoads, "2400");
    const expected = parseCsv(runChecker(["--project", projectFile, "--csv"]).toString("utf8").replace(/^\uFEFF/, ""));
    assert.deepEqual(await shownComparison(page), expected);
    // Choosing the other section loads it into the form.
    await page.click('.project-tree .alternative[data-section="1"] .name');
    await page.waitForFunction(() => document.querySelector('[name="slabThickness"]').value === "0.18");
    assert.match(await page.title(), /路段2/);
  }));

test("the commands build a project that the checker reads back, the form's edits in it", () =>
  withPage(async (page) => {
    await stubSavePicker(page, "新项目.kvproj");
    await page.click('[data-command="project"]');
    await page.click('[name="newAlternative"]');
    await page.click('[name="newSection"]');
    await page.evaluate(() => {
      const box = document.querySelector('[name="slabThickness"]');
      box.value = "0.25";
      box.dispatchEvent(new Event("input", { bubbles: true }));
    });
    await page.click('[name="saveProject"]');
    await page.waitForFunction(() => window.savedFiles.length === 1);
    const [saved] = await savedFiles(page);
    const path = await scratchFile("新项目.kvproj", saved.bytes);
    const answer = checkerJson(["--project", path, "--json"]);
    assert.deepEqual(
      answer.sections.map((s) => [s.name, s.alternatives.length]),
      [
        ["路段一", 2],
        ["路段二", 1],
      ],
    );
    assert.equal(answer.sections[1].alternatives[0].input.slabThickness, "0.25");
  }));

test("the project's complete report is one Word document", () =>
  withPage(async (page) => {
    await openProject(page, projectFile);
    const files = await downloads(page);
    try {
      const report = await files.next(async () => {
        await page.click('[name="projectFullReport"]');
        await page.waitForSelector("dialog.cover-box[open]");
        await page.click('[name="coverOk"]');
      });
      assert.equal(report.name, "道路 计算书.doc");
      const rtf = report.bytes.toString("latin1");
      assert.ok(rtf.startsWith("{\\rtf1"));
      assert.equal((await takeMessage(page)).title, "完整计算书");
    } finally {
      await files.remove();
    }
  }));

test("a .hd1 imported as a section exports byte for byte, and opening one asks before a changed project closes", () =>
  withPage(async (page) => {
    const dataFile = join(folder, "导出.hd1");
    runChecker(["--project", projectFile, "--export-section", "路段2", dataFile]);
    const original = await readFile(dataFile);
    await openProject(page, projectFile);
    await pickFileFor(page, '[name="importSection"]', dataFile);
    await page.waitForFunction(() => document.querySelectorAll(".project-tree .section").length === 3);
    await stubSavePicker(page, "导出 方案一.hd1");
    await page.click('[name="exportAlternative"]');
    await page.waitForFunction(() => window.savedFiles.length === 1);
    const [exported] = await savedFiles(page);
    assert.deepEqual(exported.bytes, original);
    // The project has a new section: 取消 keeps it open with the form as it was.
    await pickFileFor(page, '[data-command="open"]', dataFile);
    const box = await page.waitForSelector("dialog.message-box[open]");
    assert.match(await box.evaluate((d) => d.querySelector("p").textContent), /是否保存对“道路\.kvproj”的更改？/);
    await page.click('dialog.message-box[open] button[value=""]');
    assert.equal(await page.$$eval(".project-tree .section", (s) => s.length), 3);
  }));

test("an alternative the form cannot hold stays out of it, with the window's reason", () =>
  withPage(async (page) => {
    const path = join(folder, "列表外.kvproj");
    runChecker(["--project", path, "--add-section", "路段1", "--set", "initialAxleLoads=2400"]);
    runChecker(["--project", path, "--add-section", "路段2"]);
    // A choice no list has, as an editor may leave it in the second section.
    const text = (await readFile(path, "utf8")).split("二级公路");
    await writeFile(path, `${text.slice(0, -1).join("二级公路")}五级公路${text.at(-1)}`);
    await openProject(page, path);
    await page.click('.project-tree .alternative[data-section="1"] .name');
    const message = await takeMessage(page);
    assert.match(message.text, /“五级公路”，不是窗体列表中的项/);
    assert.equal((await formInput(page)).initialAxleLoads, "2400");
  }));

// The single-layer worked example of the 2011 method, as an engineer types it.
const example2011 = {
  slabModel: "single",
  slabThickness: "0.23",
  slabLength: "4.5",
  concreteModulus: "29000",
  concretePoisson: "0.15",
  flexuralStrength: "4.5",
  thermalExpansion: "1e-5",
  temperatureGradient: "86",
  subgradeModulus: "40",
  granularLayers: "0.20:300",
  heaviestAxleLoad: "150",
  cumulativeAxleLoads: "2.8e4",
  fatigueExponent: "0.057",
  jointReduction: "1.00",
  combinedCoefficient: "1.00",
  reliabilityCoefficient: "1.04",
  tempRegressionA: "0.841",
  tempRegressionB: "1.323",
  tempRegressionC: "0.058",
};

test("a 2011 design saves into the project as an alternative of that edition, and opens again in the 2011 view", () =>
  withPage(async (page) => {
    await openProject(page, projectFile);
    await page.click('[name="edition2011"]');
    await fill2011(page, { ...example2011, designFrom: "0.20", designTo: "0.26" });
    await page.click('.jtg2011-view [name="saveToProject"]');
    await page.waitForFunction(() => document.querySelectorAll('.project-tree .alternative[data-section="0"]').length === 2);
    // Saved again after an edit, it is the same alternative.
    await fill2011(page, { slabThickness: "0.24" });
    await page.click('.jtg2011-view [name="saveToProject"]');
    // The panel is the 2002 view's.
    await page.click('[name="edition2002"]');
    await stubSavePicker(page, "带2011.kvproj");
    await page.click('[name="saveProject"]');
    await page.waitForFunction(() => window.savedFiles.length === 1);
    const [saved] = await savedFiles(page);
    const path = await scratchFile("带2011.kvproj", saved.bytes);
    const answer = checkerJson(["--project", path, "--json"]);
    const alternatives = answer.sections[0].alternatives;
    assert.equal(alternatives.length, 2);
    assert.equal(alternatives[1].edition, 2011);
    const typed = { ...example2011, slabThickness: "0.24" };
    const single = checkerJson(["--edition", "2011", "--json", ...Object.entries(typed).flatMap(([k, v]) => ["--set", `${k}=${v}`])]);
    assert.deepEqual(alternatives[1].input, single.input);
    assert.deepEqual(alternatives[1].result, single.result);
    assert.equal(alternatives[1].design.to, "0.26");
    // The panel's comparison is the checker's, the 2011 row included.
    const expected = parseCsv(runChecker(["--project", path, "--csv"]).toString("utf8").replace(/^\uFEFF/, ""));
    assert.deepEqual(await shownComparison(page), expected);
    // Chosen in the panel, it opens in the 2011 view as saved, the form keeping its own.
    await fill2011(page, { slabThickness: "0.30" });
    await page.click('.project-tree .alternative[data-section="0"][data-alternative="1"] .name');
    await page.waitForFunction(() => document.querySelector('.jtg2011-view [name="slabThickness"]').value === "0.24");
    assert.equal((await formInput(page)).initialAxleLoads, "2400");
  }));
