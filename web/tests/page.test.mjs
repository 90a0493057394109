// The page in Debian's chromium, against the checker: the same fields, the
// same numbers, the same file bytes, the window's messages.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFile } from "node:fs/promises";
import { after, before, describe, test } from "node:test";
import { launchBrowser, withFreshPage } from "./browser.mjs";
import { checkerJson, runChecker, setOptions } from "./checker.mjs";
import {
  downloads,
  fillForm,
  formInput,
  openDataFile,
  fullReportWith,
  pickFileFor,
  random,
  savedFiles,
  scratchFile,
  shownResult,
  shownSurvey,
  stubSavePicker,
  takeMessage,
  typeInto,
} from "./pageDriver.mjs";

const survey = new URL("../../examples/mixed-traffic-survey.csv", import.meta.url).pathname;
const vehicleSurvey = new URL("../../examples/vehicle-traffic-survey.csv", import.meta.url).pathname;

let browser;
before(async () => (browser = await launchBrowser()));
after(() => browser.close());

// A fresh page per test; each test ends with no console error and no request
// that left the page.
const withPage = (run) => withFreshPage(browser, run);

function checkerResult(input) {
  const answer = checkerJson([...setOptions(input), "--json"]);
  return answer.result ?? answer;
}

describe("the form", () => {
  test("tabs group by group as the page shows them, labels every input and starts from the start-up design", () =>
    withPage(async (page) => {
      const order = [];
      await page.focus('[name="naturalZone"]');
      for (let i = 0; i < 25; ++i) {
        order.push(await page.evaluate(() => document.activeElement.name || document.activeElement.dataset.command));
        await page.keyboard.press("Tab");
      }
      // The fibre inputs are disabled and so skipped, as in the window; the
      // check's commands follow the form.
      assert.deepEqual(order, [
        "naturalZone", "highwayGrade", "subgradeSoil", "pavementWidth", "initialAxleLoads", "growthRate",
        "steelFibre", "slabThickness", "baseThickness", "cushionThickness", "slabWidth", "slabLength",
        "subgradeModulus", "baseModulus", "cushionModulus", "baseMaterialKind", "longitudinalJoint",
        "tempStressCoefficient", "calculate", "save", "saveAs", "open", "about", "fullReport", "printReport",
      ]);
      // Each group lies below the last in its column, or to its right.
      const boxes = await page.$$eval(".design-form fieldset", (sets) =>
        sets.map((s) => s.getBoundingClientRect()).map(({ left, top }) => ({ left, top })),
      );
      for (let i = 1; i < boxes.length; ++i) {
        assert.ok(boxes[i].left > boxes[i - 1].left || boxes[i].top > boxes[i - 1].top, JSON.stringify(boxes));
      }
      const unlabelled = await page.evaluate(() =>
        [...document.querySelectorAll(".design-form [name]")].filter((e) => e.labels.length !== 1).map((e) => e.name),
      );
      assert.deepEqual(unlabelled, []);
      assert.deepEqual(await formInput(page), checkerJson(["--json"]).input);
    }));

  test("钢纤维混凝土计算 enables its three inputs", () =>
    withPage(async (page) => {
      const disabled = () =>
        page.$$eval('[name^="fibre"]', (inputs) => inputs.map((i) => i.disabled));
      assert.deepEqual(await disabled(), [true, true, true]);
      await page.click('[name="steelFibre"]');
      assert.deepEqual(await disabled(), [false, false, false]);
    }));

  test("typing updates the live check and the design", () =>
    withPage(async (page) => {
      await typeInto(page, '[name="slabThickness"]', "0.26");
      const input = await formInput(page);
      assert.equal(input.slabThickness, "0.26");
      assert.deepEqual(await shownResult(page), checkerResult(input));
      // A large Ne as an engineer writes it, the checker's rendering in its tip.
      await typeInto(page, '[name="initialAxleLoads"]', "30000");
      const Ne = await page.$eval('[data-field="Ne"]', (e) => ({ shown: e.textContent, tip: e.title }));
      assert.match(Ne.shown, /^\d\.\d{3}×10[¹²³⁴⁵⁶⁷⁸⁹⁰]+$/);
      assert.equal(Ne.tip, checkerResult(await formInput(page)).Ne);
      await typeInto(page, '[name="baseModulus"]', "x");
      const [verdict, error] = await page.$$eval('[data-field="thicknessAdequate"], [data-field="error"]', (e) =>
        e.map((x) => x.textContent),
      );
      assert.equal(verdict, "计算错误");
      assert.match(error, new RegExp(checkerJson([...setOptions(await formInput(page)), "--json"]).error.message));
    }));
});

test("100 random designs show exactly the checker's result fields", () =>
  withPage(async (page) => {
    const next = random(20);
    const choices = await page.$$eval(".design-form select", (lists) =>
      Object.fromEntries(lists.map((l) => [l.name, [...l.options].map((o) => o.value)])),
    );
    const number = (low, high, decimals) => (low + next() * (high - low)).toFixed(decimals);
    const ranges = {
      pavementWidth: [7, 24, 1], initialAxleLoads: [50, 30000, 0], growthRate: [1, 12, 1],
      slabThickness: [0.14, 0.42, 3], baseThickness: [0.1, 0.4, 2], cushionThickness: [0, 0.3, 2],
      slabWidth: [3, 5, 2], slabLength: [3.5, 6, 2], subgradeModulus: [15, 90, 0], baseModulus: [200, 3500, 0],
      cushionModulus: [80, 1200, 0], tempStressCoefficient: [0.3, 1, 2], fibreVolumeFraction: [0.5, 2, 2],
      fibreLength: [25, 60, 0], fibreDiameter: [0.4, 1, 2],
    };
    const designs = [];
    for (let i = 0; i < 100; ++i) {
      const input = { steelFibre: next() < 0.3 ? 1 : 0 };
      for (const [key, items] of Object.entries(choices)) input[key] = items[Math.floor(next() * items.length)];
      for (const [key, [low, high, decimals]] of Object.entries(ranges)) input[key] = number(low, high, decimals);
      // Now and then a text that no stage can read.
      if (next() < 0.1) input[Object.keys(ranges)[Math.floor(next() * 15)]] = next() < 0.5 ? "" : "1.2.3";
      designs.push(input);
    }
    const expected = runChecker(["--batch"], designs.map((d) => JSON.stringify(d)).join("\n") + "\n")
      .toString("utf8")
      .trim()
      .split("\n")
      .map((line) => JSON.parse(line));
    for (const [i, design] of designs.entries()) {
      await fillForm(page, design);
      const shown = await shownResult(page);
      if (expected[i].result) {
        assert.deepEqual(shown, expected[i].result, `design ${i}`);
        const warnings = await page.$$eval('[data-field="warnings"] li', (items) => items.map((li) => li.textContent));
        assert.deepEqual(warnings, expected[i].warnings?.map((w) => w.message) ?? ["无"], `design ${i}`);
      } else {
        assert.equal(shown.thicknessAdequate, false, `design ${i}`);
        assert.ok(Object.values(shown).every((v) => v === "—" || v === false), `design ${i}`);
      }
    }
  }));

describe("the commands", () => {
  const design = { slabThickness: "0.245", highwayGrade: "高速公路", steelFibre: 1, fibreVolumeFraction: "1.2", fibreLength: "40", fibreDiameter: "0.6" };

  test("计算 downloads the checker's 计算书.Doc and says where it lies; F5 does the same", () =>
    withPage(async (page) => {
      const files = await downloads(page);
      try {
        await fillForm(page, design);
        const report = await files.next(() => page.click('[data-command="calculate"]'));
        const expected = await scratchFile("计算书.Doc", "");
        runChecker([...setOptions(await formInput(page)), "--report", expected]);
        assert.equal(report.name, "计算书.Doc");
        assert.ok(report.bytes.equals(await readFile(expected)));
        assert.deepEqual(await takeMessage(page), {
          title: "计算完毕",
          text: "程序计算书生成完毕！计算书位于浏览器的下载文件夹中的“计算书.Doc”\n请打开查看计算结果",
        });
        await page.keyboard.press("F5");
        assert.equal((await takeMessage(page)).title, "计算完毕");
        await fillForm(page, { subgradeModulus: "0" });
        await page.click('[data-command="calculate"]');
        assert.equal((await takeMessage(page)).title, "计算错误");
      } finally {
        await files.remove();
      }
    }));

  test("保存 writes the checker's .hd1 through the saving dialog, then back to that file; without one both download", () =>
    withPage(async (page) => {
      const files = await downloads(page);
      const title = () => page.evaluate(() => document.title);
      try {
        assert.equal(await title(), "Korvane JTG D40-2002");
        await fillForm(page, design);
        assert.equal(await title(), "无标题 * - Korvane JTG D40-2002");
        const expected = await scratchFile("design.hd1", "");
        runChecker([...setOptions(await formInput(page)), "--write-data-file", expected]);
        const bytes = await readFile(expected);
        await stubSavePicker(page, "桥头.hd1");
        await page.click('[data-command="save"]');
        await page.waitForFunction(() => window.savedFiles.length === 1);
        const [saved] = await savedFiles(page);
        assert.ok(saved.bytes.equals(bytes));
        assert.equal(saved.options.suggestedName, "设计.hd1");
        assert.equal(await title(), "桥头.hd1 - Korvane JTG D40-2002");
        // Ctrl+S writes back to the file without asking: the picker is not called again.
        await typeInto(page, '[name="slabThickness"]', "0.25");
        assert.equal(await title(), "桥头.hd1 * - Korvane JTG D40-2002");
        await page.evaluate(() => (window.showSaveFilePicker = () => Promise.reject(new Error("asked again"))));
        await page.keyboard.down("Control");
        await page.keyboard.press("s");
        await page.keyboard.up("Control");
        await page.waitForFunction(() => window.savedFiles.length === 2);
        assert.equal((await savedFiles(page))[1].options.suggestedName, "设计.hd1", "the file the first save chose");
        assert.equal(await title(), "桥头.hd1 - Korvane JTG D40-2002");
        // Without a saving dialog 另存为 downloads, named after the design, and says where it went.
        await page.evaluate(() => (window.showSaveFilePicker = undefined));
        const downloaded = await files.next(() => page.click('[data-command="saveAs"]'));
        assert.equal(downloaded.name, "桥头.hd1");
        assert.deepEqual(await takeMessage(page), { title: "另存为", text: "文件已写到浏览器的下载文件夹中的“桥头.hd1”" });
        const report = await files.next(() => page.click('[data-command="calculate"]'));
        assert.equal(report.name, "桥头 计算书.Doc");
        assert.match((await takeMessage(page)).text, /计算书位于浏览器的下载文件夹中的“桥头 计算书\.Doc”/);
        const table = await files.next(() => page.click('[name="exportTable"]'));
        assert.equal(table.name, "桥头 板厚设计.csv");
        assert.deepEqual(await takeMessage(page), { title: "导出表格", text: "文件已写到浏览器的下载文件夹中的“桥头 板厚设计.csv”" });
      } finally {
        await files.remove();
      }
    }));

  test("打开 reads GBK and UTF-8 files whole and refuses a bad one with the window's message", () =>
    withPage(async (page) => {
      const gbkPath = await scratchFile("gbk.hd1", "");
      runChecker([...setOptions(design), "--set", "naturalZone=Ⅳ区", "--write-data-file", gbkPath]);
      const gbk = await readFile(gbkPath);
      const utf8 = Buffer.from(new TextDecoder("gb18030").decode(gbk));
      const expected = checkerJson([gbkPath, "--json"]).input;
      for (const bytes of [gbk, utf8]) {
        await fillForm(page, checkerJson(["--json"]).input);
        await openDataFile(page, await scratchFile("design.hd1", bytes));
        await page.waitForFunction(() => document.querySelector('[name="naturalZone"]').value === "Ⅳ区");
        assert.deepEqual(await formInput(page), expected);
        assert.deepEqual(await shownResult(page), checkerResult(expected));
      }
      // A file cut short changes nothing.
      const before = await formInput(page);
      await fillForm(page, { slabThickness: "0.3" });
      const cut = gbk.subarray(0, gbk.length - 20);
      await openDataFile(page, await scratchFile("cut.hd1", cut));
      assert.deepEqual(await takeMessage(page), {
        title: "错误！",
        text: "数据文件可能存在错误，请将数据文件发给软件作者解决。",
      });
      assert.deepEqual(await formInput(page), { ...before, slabThickness: "0.3" });
    }));

  test("完整计算书 downloads the checker's --full-report with the remembered cover, and the design's chart as a picture", async () => {
    const cover = { project: "G15 沈海高速", section: "K12+300～K15+800", designer: "张工", checker: "李工", reviewer: "王工", date: "2026-12-01" };
    // The checker names the cover's project --project-name: --project names a project file.
    const coverOptions = Object.entries(cover).flatMap(([key, value]) => [key === "project" ? "--project-name" : `--${key}`, value]);
    let plain;
    await withPage(async (page) => {
      const files = await downloads(page);
      try {
        await fillForm(page, design);
        // Without a design: the checker's bytes.
        await typeInto(page, '[name="designStep"]', "0");
        plain = await fullReportWith(
          page,
          files,
          '[data-command="fullReport"]',
          cover,
          "完整计算书已写到浏览器的下载文件夹中的“计算书.doc”",
        );
        const expected = await scratchFile("计算书.doc", "");
        runChecker([...setOptions(await formInput(page)), ...coverOptions, "--full-report", expected]);
        assert.equal(plain.name, "计算书.doc");
        assert.ok(plain.bytes.equals(await readFile(expected)));
      } finally {
        await files.remove();
      }
    });
    // A fresh page, since a browser asks before a page's second download: the
    // cover comes back as it was entered, and the design's chart as a PNG.
    await withPage(async (page) => {
      const files = await downloads(page);
      try {
        await fillForm(page, design);
        const report = await files.next(async () => {
          await page.click('[data-command="fullReport"]');
          await page.waitForSelector("dialog.cover-box[open]");
          assert.equal(await page.$eval('.cover-box [name="section"]', (e) => e.value), cover.section);
          await page.click('.cover-box [name="coverOk"]');
          await takeMessage(page);
        });
        const text = report.bytes.toString("latin1");
        assert.match(text, /2026-12-01/);
        const picture = text.indexOf("\\pngblip");
        assert.ok(picture > 0);
        const start = text.slice(picture).match(/[0-9a-f]{16}/)[0];
        assert.equal(start, "89504e470d0a1a0a");
      } finally {
        await files.remove();
      }
    });
  });

  test("the cover dialog caps each field, shows a remembered text beyond the cap cut, and the cover prints literally", () =>
    withPage(async (page) => {
      const files = await downloads(page);
      try {
        await fillForm(page, design);
        await typeInto(page, '[name="designStep"]', "0");
        await page.evaluate(() =>
          localStorage.setItem("korvane.fullReportCover", JSON.stringify({ project: "国".repeat(150), date: "2026-01-01" })),
        );
        const report = await files.next(async () => {
          await page.click('[data-command="fullReport"]');
          await page.waitForSelector("dialog.cover-box[open]");
          const shown = await page.$eval('.cover-box [name="project"]', (e) => ({ value: e.value, maxLength: e.maxLength }));
          assert.deepEqual(shown, { value: "国".repeat(100), maxLength: 100 });
          assert.equal(await page.$eval(".cover-box .cover-note", (e) => e.textContent), "项目名称至多 100 个字符、5 行：记住的内容已截短，请核对");
          await page.$eval('.cover-box [name="project"]', (e) => (e.value = "A^{2}B_{x}C"));
          await page.click('.cover-box [name="coverOk"]');
          await takeMessage(page);
        });
        const text = report.bytes.toString("latin1");
        assert.ok(text.includes("A^\\{2\\}B_\\{x\\}C\\cell"));
      } finally {
        await page.evaluate(() => localStorage.removeItem("korvane.fullReportCover"));
        await files.remove();
      }
    }));

  test("关于 shows the window's About box, from Enter on the focused button", () =>
    withPage(async (page) => {
      await page.focus('[data-command="about"]');
      await page.keyboard.press("Enter");
      const about = await takeMessage(page);
      assert.equal(about.title, "关于Korvane");
      assert.match(about.text, /^ +关于Korvane   JTG D40-2002   V0\.9\n/);
    }));
});

describe("the workbench", () => {
  test("the design table is the checker's --design, with and without Bx readings, and 采用此厚度 fills the form", () =>
    withPage(async (page) => {
      await fillForm(page, { initialAxleLoads: "9000" });
      await typeInto(page, '[name="designFrom"]', "0.2");
      await typeInto(page, '[name="designTo"]', "0.3");
      await typeInto(page, '[name="designStep"]', "0.005");
      const shownRows = () =>
        page.$$eval(".design-table tbody tr", (trs) =>
          trs.map((tr) => [tr.dataset.thickness, ...[...tr.cells].slice(1, 7).map((c) => c.textContent)]),
        );
      const expectedDesign = async (bx) =>
        checkerJson([
          ...setOptions(await formInput(page)),
          ...["--design", "--from", "0.2", "--to", "0.3", "--step", "0.005", "--json"],
          ...(bx ? ["--bx", bx] : []),
        ]).design;
      const asShown = (design) =>
        design.rows.map((r) => [
          r.slabThickness, r.lOverR, r.tempStressCoefficient,
          r.result.sigmaPr, r.result.sigmaTr, r.result.combinedStress, r.result.fr,
        ]);
      const verdictOf = (h) => page.$eval(`tr[data-thickness="${h}"]`, (tr) => tr.cells[7].textContent);

      // Without readings every row but the trial thickness keeps its Bx, and says so.
      let expected = await expectedDesign();
      assert.deepEqual(await shownRows(), asShown(expected));
      const thinnest = await page.$eval("tr.thinnest", (tr) => tr.dataset.thickness);
      assert.equal(thinnest, expected.thinnestAdequate);
      assert.equal(await verdictOf(thinnest), "满足（最薄），Bx 沿用试算厚度的值");
      assert.match(await page.$eval('[data-field="bxSummary"]', (e) => e.textContent), /请按图 B\.2\.2 查取该厚度的 Bx 后复核。$/);
      // The chart's smallest text reads at 11 px or more once enlarged.
      await page.click('[data-field="designChart"]');
      const smallest = await page.$eval("dialog.chart-view[open] svg", (svg) => {
        const scale = svg.getBoundingClientRect().width / svg.viewBox.baseVal.width;
        return Math.min(...[...svg.querySelectorAll("text")].map((t) => parseFloat(getComputedStyle(t).fontSize))) * scale;
      });
      assert.ok(smallest >= 11, `${smallest} px`);
      await page.keyboard.press("Escape");
      await page.waitForSelector("dialog.chart-view", { hidden: true });
      await page.click(`tr[data-thickness="${thinnest}"]`);
      await page.click('[name="adoptThickness"]');
      const request = await takeMessage(page);
      assert.equal(request.title, "采用此厚度");
      assert.match(request.text, new RegExp(`此厚度的 L/r = ${expected.rows.find((r) => r.slabThickness === thinnest).lOverR}。`));
      assert.equal((await formInput(page)).slabThickness, thinnest);
      // The readings table now holds that thickness, waiting for its Bx.
      await page.waitForFunction(
        (h) => document.querySelector('[name="bxThickness"]').value === h && document.activeElement.name === "bxValue",
        {},
        thinnest,
      );
      assert.equal(await page.$eval('[name="bxThickness"]', (e) => e.value), thinnest);
      assert.equal(await page.evaluate(() => document.activeElement.name), "bxValue");

      // Readings: an exact hit, interpolation, and the rows beyond them.
      await page.keyboard.type("0.78");
      await page.$$eval('[name="bxThickness"]', (inputs) => inputs[1].focus());
      await page.keyboard.type("0.2");
      await page.keyboard.press("Tab");
      await page.keyboard.type("0.9");
      expected = await expectedDesign(`${thinnest}:0.78,0.2:0.9`);
      assert.deepEqual(await shownRows(), asShown(expected));
      const last = expected.rows.at(-1);
      assert.equal(last.bxSource, "nearest");
      assert.equal(
        await verdictOf(last.slabThickness),
        `${last.result.thicknessAdequate ? "满足" : "不满足"}，Bx 外推，取 h = ${thinnest} m 的读数`,
      );
      const between = expected.rows.find((r) => r.bxSource === "interpolated");
      await page.click(`tr[data-thickness="${between.slabThickness}"]`);
      await page.click('[name="adoptThickness"]');
      const adopted = await formInput(page);
      assert.deepEqual([adopted.slabThickness, adopted.tempStressCoefficient], [between.slabThickness, between.tempStressCoefficient]);

      // A bad reading refuses them all with the checker's message; a row half filled is named.
      await page.$$eval('[name="bxValue"]', (inputs) => inputs[1].focus());
      await page.keyboard.type("x");
      const problem = () => page.$eval('[data-field="bxProblem"]', (e) => e.textContent);
      assert.equal(await problem(), `厚度 0.2 m 的 Bx 读数“0.9x”不是一个数`);
      assert.equal(await page.$$eval(".design-table tbody tr", (trs) => trs.length), 0);
      await page.keyboard.press("Backspace");
      await page.$$eval('[name="bxThickness"]', (inputs) => inputs[2].focus());
      await page.keyboard.type("0.25");
      assert.equal(await problem(), "Bx 读数表第 3 行未填完，未采用");
      assert.deepEqual(await shownRows(), asShown(await expectedDesign(`${thinnest}:0.78,0.2:0.9`)));

      await typeInto(page, '[name="designStep"]', "0");
      assert.notEqual(await page.$eval('[data-field="rangeError"]', (e) => e.textContent), "");
    }));

  test("the chart, repainted in place as the design changes, is the SVG writer's chart of the design shown at its size", () =>
    withPage(async (page) => {
      // Each element as tag, sorted attributes (numbers as the writer rounds
      // them) and text: a stale attribute, element or text left by a repaint shows.
      const elements = (selector) =>
        page.$eval(selector, (svg) =>
          [svg, ...svg.querySelectorAll("*")].map((e) =>
            [
              e.localName,
              ...[...e.attributes]
                .filter((a) => !a.name.startsWith("xmlns"))
                .map((a) => `${a.name}=${a.value.split(/([ ,()])/).map((v) => (/^-?[\d.]+$/.test(v) ? String(Number(Number(v).toFixed(2))) : v)).join("")}`)
                .sort(),
              e.children.length ? "" : e.textContent,
            ].join("|"),
          ),
        );
      // The chart as the page starts (its first paint, written as markup);
      // then rows and points come and go, the trial thickness's mark meets the
      // thinnest and leaves it, the chart is hidden by a fault and shown again.
      const steps = [
        ["", "as the page starts"],
        ["[name=designTo]", "0.26"],
        ["[name=slabThickness]", "0.23"],
        ["[name=slabThickness]", "0.3"],
        ["[name=designStep]", "0.02"],
        ["[name=baseModulus]", ""],
        ["[name=baseModulus]", "150"],
        ["[name=designTo]", "0.40"],
      ];
      // The writer's chart of the design as typed: laid out for the box the
      // page paints in, or the printed one the enlarged chart shows.
      const written = async (sized) => {
        await page.evaluate(
          async (input, sized) => {
            const svg = document.querySelector(".chart svg");
            const size = sized ? { width: Number(svg.getAttribute("width")), height: Number(svg.getAttribute("height")) } : null;
            const range = Object.fromEntries(["from", "to", "step"].map((k) => [k, document.querySelector(`[name=design${k[0].toUpperCase()}${k.slice(1)}]`).value]));
            const readings = [...document.querySelectorAll(".bx-table tbody tr")].map((tr) => {
              const [h, bx] = tr.querySelectorAll("input");
              return { slabThickness: h.value, tempStressCoefficient: bx.value };
            });
            const engine = (window.writerModule ??= await createKorvaneModule());
            const text = engine.designChart(input, range, readings, size);
            document.getElementById("written")?.remove();
            const holder = Object.assign(document.createElement("div"), { id: "written", hidden: true });
            holder.append(document.importNode(new DOMParser().parseFromString(text, "image/svg+xml").documentElement, true));
            document.body.append(holder);
          },
          await formInput(page),
          sized,
        );
        return elements("#written svg");
      };
      for (const [selector, text] of steps) {
        if (selector) await typeInto(page, selector, text);
        // A keystroke that resizes the table lays the chart out for its new
        // box at the next frame: compared once it has been.
        await page.waitForFunction(() => {
          const chart = document.querySelector(".chart");
          const svg = chart.querySelector("svg");
          const box = chart.getBoundingClientRect();
          return chart.hidden || (Number(svg.getAttribute("width")) === Math.floor(box.width) && Number(svg.getAttribute("height")) === Math.floor(box.height));
        });
        if (await page.$eval(".chart", (c) => c.hidden)) continue;
        assert.deepEqual(await elements(".chart svg"), await written(true), `${selector} ${text}`);
        await page.click('[data-field="designChart"]');
        assert.deepEqual(await elements("dialog.chart-view[open] svg"), await written(false), `${selector} ${text}, enlarged`);
        await page.keyboard.press("Escape");
        await page.waitForSelector("dialog.chart-view", { hidden: true });
      }
    }));

  test("a survey read in UTF-8 or GBK converts as --axle-loads, saves in both, and 采用 fills Ns in", async () => {
    const expected = checkerJson(["--axle-loads", survey, "--json"]).axleLoads;
    const utf8 = await readFile(survey);
    // As a Chinese spreadsheet saves it: GBK, without the byte order mark.
    const gbk = execFileSync("iconv", ["-f", "UTF-8", "-t", "GB18030"], { input: utf8.subarray(3) });
    for (const bytes of [utf8, gbk]) {
      await withPage(async (page) => {
        await pickFileFor(page, '[name="openAxleTable"]', await scratchFile("survey.csv", bytes));
        assert.deepEqual(
          await shownSurvey(page, expected.rows.length),
          expected.rows.map((r) => [r.vehicle, r.axleType, r.loadKN, r.dailyCount, r.delta ?? "—", r.standardAxles]),
        );
        assert.equal(
          await page.$eval('[data-field="Ns"]', (e) => e.textContent),
          `Ns = ${expected.Ns} 次/日，初期标准轴载取 ${expected.initialAxleLoads} 次/日`,
        );
        await stubSavePicker(page, "轴载换算表.csv");
        await page.click('[name="saveAxleTable"]');
        await page.waitForFunction(() => window.savedFiles.length === 1);
        await page.select('[name="axleTableEncoding"]', "gbk");
        await page.click('[name="saveAxleTable"]');
        await page.waitForFunction(() => window.savedFiles.length === 2);
        const [savedUtf8, savedGbk] = await savedFiles(page);
        // The example is written as the table writer writes it.
        assert.ok(savedUtf8.bytes.equals(utf8));
        assert.equal(new TextDecoder("gb18030").decode(savedGbk.bytes), savedUtf8.bytes.subarray(3).toString("utf8"));
        await page.click('[name="adoptAxleLoads"]');
        assert.equal((await formInput(page)).initialAxleLoads, expected.initialAxleLoads);
      });
    }
  });

  test("a long survey is drawn in view only, and each edit's Ns is --axle-loads' of the table as it stands", () =>
    withPage(async (page) => {
      const types = ["单轴-单轮", "单轴-双轮组", "双轴-双轮组", "三轴-双轮组"];
      const table = Array.from({ length: 1500 }, (_, i) => [`车${i}`, types[i % 4], (30 + (i % 389) / 7).toFixed(3), String(1 + (i % 97))]);
      const csv = () => "车型,轴型,轴载(kN),日作用次数\n" + table.map((r) => r.join(",")).join("\n") + "\n";
      const expectedNs = async () => {
        const expected = checkerJson(["--axle-loads", await scratchFile("long.csv", csv()), "--json"]).axleLoads;
        return `Ns = ${expected.Ns} 次/日，初期标准轴载取 ${expected.initialAxleLoads} 次/日`;
      };
      const shownNs = (text) =>
        page.waitForFunction((t) => document.querySelector('[data-field="Ns"]').textContent === t, {}, text);
      // Brings row `row` into view and hands back its drawn row.
      const showRow = async (row) => {
        await page.$eval(
          ".survey-view .table-scroller",
          (s, row) => {
            const height = s.querySelector("tbody tr[aria-rowindex]").getBoundingClientRect().height;
            s.scrollTop = s.querySelector("thead").offsetHeight + row * height - s.clientHeight / 2;
          },
          row,
        );
        return page.waitForSelector(`.survey-table tbody tr[aria-rowindex="${row + 2}"]`);
      };
      await pickFileFor(page, '[name="openAxleTable"]', await scratchFile("long.csv", csv()));
      const expected = checkerJson(["--axle-loads", await scratchFile("long.csv", csv()), "--json"]).axleLoads;
      assert.deepEqual(
        await shownSurvey(page, expected.rows.length),
        expected.rows.map((r) => [r.vehicle, r.axleType, r.loadKN, r.dailyCount, r.delta ?? "—", r.standardAxles]),
      );
      await shownNs(await expectedNs());
      assert.ok((await page.$$(".survey-table tbody tr[aria-rowindex]")).length < 100);

      // A bad cell deep in the table is marked and counted; mended, Ns is the new table's.
      const load = await (await showRow(1234)).$('[name="load"]');
      await load.click({ clickCount: 3 });
      await page.keyboard.type("x");
      await shownNs("Ns：有 1 个单元格有误（已标出，提示中有说明）");
      assert.equal(await load.evaluate((e) => e.classList.contains("bad")), true);
      await page.keyboard.press("Backspace");
      await page.keyboard.type("187.5");
      table[1234][2] = "187.5";
      await shownNs(await expectedNs());
      assert.equal(await load.evaluate((e) => e.classList.contains("bad")), false);

      await (await (await showRow(700)).$('[name="vehicle"]')).click();
      await page.click('[name="removeAxleRow"]');
      table.splice(700, 1);
      await shownNs(await expectedNs());
      assert.equal((await shownSurvey(page, table.length))[700][0], table[700][0]);
    }));

  test("every field takes at most what a data file's value holds", () =>
    withPage(async (page) => {
      await pickFileFor(page, '[name="openAxleTable"]', survey);
      await page.waitForSelector(".survey-table tbody tr[aria-rowindex]");
      const limits = await page.$$eval("input:not([type=checkbox]):not([type=file])", (inputs) =>
        inputs.map((e) => [e.name, e.maxLength]),
      );
      const limit = limits[0][1];
      assert.ok(limit > 1000, `${limit}`);
      assert.deepEqual(limits.filter(([, max]) => max !== limit), []);
      // What a field holds at its longest saves, as the checker saves it: a
      // comma quotes it, and each character after it is one that GB18030
      // writes in four bytes.
      await typeInto(page, '[name="slabThickness"]', "");
      await page.keyboard.sendCharacter(`,${"\u0100".repeat(limit)}`);
      const input = await formInput(page);
      assert.equal(input.slabThickness.length, limit);
      const expected = await scratchFile("long.hd1", "");
      runChecker([...setOptions(input), "--write-data-file", expected]);
      await stubSavePicker(page, "long.hd1");
      await page.click('[data-command="save"]');
      await page.waitForFunction(() => window.savedFiles.length === 1);
      assert.ok((await savedFiles(page))[0].bytes.equals(await readFile(expected)));
    }));

  test("a survey by vehicle expands as --axle-loads does, and 按车型添加 adds a model's groups", () =>
    withPage(async (page) => {
      const asShown = (rows) => rows.map((r) => [r.vehicle, r.axleType, r.loadKN, r.dailyCount, r.delta ?? "—", r.standardAxles]);
      const expected = checkerJson(["--axle-loads", vehicleSurvey, "--json"]).axleLoads;
      await pickFileFor(page, '[name="openAxleTable"]', vehicleSurvey);
      assert.deepEqual(await shownSurvey(page, expected.rows.length), asShown(expected.rows));

      // A model whose rear axles' spacing is unknown: typing filters, Enter
      // moves to 辆/日, and the spacing is asked for.
      await page.click('[name="addVehicleRows"]');
      await page.waitForSelector("dialog.vehicle-picker[open]");
      const marked = await page.$$eval(".vehicle-picker tbody tr", (trs) =>
        trs.filter((tr) => tr.cells[1].textContent.startsWith("✔ ")).map((tr) => tr.dataset.vehicle),
      );
      assert.ok(marked.includes("解放CA10B"));
      // The sources' keys are explained where they are shown.
      assert.equal(
        await page.$eval('.vehicle-picker tr[data-vehicle="解放CA10B"]', (tr) => tr.cells[3].title),
        "V1 各车辆轴载\nV3 道路工程课程设计计算书\nV9 沥青路面设计",
      );
      await page.keyboard.type("日野kf3");
      assert.deepEqual(
        await page.$$eval(".vehicle-picker tbody tr:not([hidden])", (trs) => trs.map((tr) => tr.dataset.vehicle)),
        ["日野KF300D"],
      );
      await page.keyboard.press("Enter");
      await page.keyboard.type("100");
      await page.click('[name="addVehicle"]');
      const question = await page.waitForSelector("dialog.message-box[open][data-title=\"后轴间距\"]");
      assert.match(await question.evaluate((d) => d.querySelector("p").textContent), /^车型“日野KF300D”后轴 2 根、各 79\.00 kN/);
      await page.click('dialog[open] button[value="apart"]');
      const byAxle = await scratchFile(
        "by-axle.csv",
        "车型,轴型,轴载(kN),日作用次数\n" +
          expected.rows.map((r) => [r.vehicle, r.axleType, r.loadKN, r.dailyCount].join(",")).join("\n") +
          "\n日野KF300D,单轴-单轮,40.75,100\n日野KF300D,单轴-双轮组,79.00,100\n日野KF300D,单轴-双轮组,79.00,100\n",
      );
      const withHino = checkerJson(["--axle-loads", byAxle, "--json"]).axleLoads;
      assert.deepEqual(await shownSurvey(page, withHino.rows.length), asShown(withHino.rows));
      assert.equal(
        await page.$eval('[data-field="Ns"]', (e) => e.textContent),
        `Ns = ${withHino.Ns} 次/日，初期标准轴载取 ${withHino.initialAxleLoads} 次/日`,
      );
    }));
});
