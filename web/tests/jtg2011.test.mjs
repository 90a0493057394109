// The page's 2011 view in Debian's chromium, against the checker's
// --edition 2011: the same values, verdicts, errors and warnings on random
// designs, and a view that takes its own keys and leaves the 2002 form alone.
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { after, before, test } from "node:test";
import { launchBrowser, openPage } from "./browser.mjs";
import { runChecker, setOptions } from "./checker.mjs";
import { downloads, fill2011, formInput, fullReportWith, random, scratchFile, typeInto } from "./pageDriver.mjs";

let browser;
before(async () => (browser = await launchBrowser()));
after(() => browser.close());

async function withPage(run) {
  const { page, problems } = await openPage(browser);
  try {
    await run(page);
  } finally {
    await page.close();
  }
  assert.deepEqual(problems, []);
}

// What the view shows: each value on screen under its key, the verdicts, the
// error and the warnings.
function shown2011(page) {
  return page.evaluate(() => {
    const values = {};
    for (const e of document.querySelectorAll(".jtg2011-check .values [data-field]")) {
      if (!e.closest("div").hidden && e.title) values[e.dataset.field] = e.textContent;
    }
    const verdicts = {};
    for (const e of document.querySelectorAll(".jtg2011-check .limit-state")) verdicts[e.dataset.field] = e.dataset.value === "true";
    const verdict = document.querySelector('.jtg2011-check [data-field="thicknessAdequate"]').dataset.value;
    if (verdict) verdicts.thicknessAdequate = verdict === "true";
    return {
      values,
      verdicts,
      error: document.querySelector('.jtg2011-check [data-field="error"]').textContent,
      warnings: [...document.querySelectorAll('.jtg2011-check [data-field="warnings"] li')].map((li) => li.textContent),
    };
  });
}

// "1.707×10⁷" as the number it stands for.
function screenNumber(text) {
  const digits = "⁰¹²³⁴⁵⁶⁷⁸⁹";
  const [mantissa, power] = text.split("×10");
  const exponent = power ? Number([...power].map((c) => (c === "⁻" ? "-" : digits.indexOf(c))).join("")) : 0;
  return Number(`${mantissa}e${exponent}`);
}

// A text with each number in it at four significant digits.
function toScreenDigits(text) {
  return text.replace(/-?\d+\.\d+(?:e[+-]?\d+)?/gi, (n) => String(Number(Number(n).toPrecision(4))));
}

// A design an engineer might type: a slab on granular layers or on a base,
// Ne typed or made from the traffic, now and then a base with its own check,
// and now and then a text no step can read.
function randomDesign(next) {
  const number = (low, high, decimals) => (low + next() * (high - low)).toFixed(decimals);
  const design = {
    slabModel: next() < 0.5 ? "single" : "twoLayer",
    slabThickness: number(0.16, 0.4, 2), slabLength: number(3.5, 6, 1), concreteModulus: number(27000, 33000, 0),
    concretePoisson: "0.15", flexuralStrength: number(4, 5.5, 1), thermalExpansion: `${number(7, 12, 0)}e-6`,
    temperatureGradient: number(78, 98, 0), subgradeModulus: number(20, 80, 0),
    granularLayers: next() < 0.5 ? `${number(0.15, 0.3, 2)}:${number(150, 400, 0)}`
      : `${number(0.1, 0.2, 2)}:${number(200, 400, 0)},${number(0.1, 0.2, 2)}：${number(100, 200, 0)}`,
    baseThickness: number(0.15, 0.25, 2), baseModulus: number(1000, 15000, 0), basePoisson: "0.20",
    separationLayer: next() < 0.3 ? "1" : "0", baseFlexuralStrength: next() < 0.3 ? number(1.5, 3, 1) : "",
    heaviestAxleLoad: number(120, 250, 0), cumulativeAxleLoads: "", initialAxleLoads: number(100, 20000, 0),
    growthRate: number(2, 9, 1), designPeriod: next() < 0.5 ? "30" : "20", laneDistribution: number(0.15, 0.6, 2),
    fatigueExponent: next() < 0.7 ? "0.057" : "0.065", jointReduction: ["0.87", "0.92", "1.00"][Math.floor(next() * 3)],
    combinedCoefficient: number(1, 1.15, 2), reliabilityCoefficient: number(1.04, 1.5, 2),
    tempRegressionA: "0.841", tempRegressionB: "1.323", tempRegressionC: "0.058", trafficClass: next() < 0.5 ? "重交通" : "",
  };
  if (next() < 0.4) design.cumulativeAxleLoads = `${number(1, 9, 2)}e${Math.floor(4 + next() * 4)}`;
  if (next() < 0.1) design[Object.keys(design)[1 + Math.floor(next() * 12)]] = next() < 0.5 ? "" : "1.2.3";
  return design;
}

test("100 random designs show the checker's --edition 2011 results, verdicts, errors and warnings", () =>
  withPage(async (page) => {
    await page.click('[name="edition2011"]');
    const next = random(2011);
    const designs = Array.from({ length: 100 }, () => randomDesign(next));
    const lines = designs.map((d) => JSON.stringify({ edition: "2011", ...d })).join("\n") + "\n";
    const expected = runChecker(["--batch"], lines).toString("utf8").trim().split("\n").map((l) => JSON.parse(l));
    let computed = 0;
    for (const [i, design] of designs.entries()) {
      await fill2011(page, design);
      const shown = await shown2011(page);
      const { result, error, warnings } = expected[i];
      if (!result) {
        assert.deepEqual(shown.values, {}, `design ${i}`);
        assert.deepEqual(shown.verdicts, {}, `design ${i}`);
        assert.equal(shown.error, error.message, `design ${i}`);
        continue;
      }
      ++computed;
      // Each value as the screen shows it: four significant digits of the double the checker wrote. (The
      // tip's fifteen are the window's to match: the page's libm, emscripten's musl, may differ from
      // glibc's in a last bit, and so now and then in a fifteenth digit.)
      const values = {};
      const verdicts = {};
      for (const [key, value] of Object.entries(result)) {
        if (typeof value === "boolean") verdicts[key] = value;
        else values[key] = value;
      }
      assert.deepEqual(Object.keys(shown.values).sort(), Object.keys(values).sort(), `design ${i}`);
      for (const [key, value] of Object.entries(values)) {
        assert.equal(screenNumber(shown.values[key]), Number(value.toPrecision(4)), `design ${i} ${key}`);
      }
      assert.deepEqual(shown.verdicts, verdicts, `design ${i}`);
      assert.equal(shown.error, "", `design ${i}`);
      // A warning quotes its value in full; to the screen's four digits, as the values above.
      assert.deepEqual(shown.warnings.map(toScreenDigits), warnings?.map((w) => toScreenDigits(w.message)) ?? ["无"], `design ${i}`);
    }
    assert.ok(computed > 50, `only ${computed} designs computed`);
  }));

test("the 2011 view is a view of its own: the switch shows one, the 2002 form keeps its inputs and its shortcuts rest", () =>
  withPage(async (page) => {
    const before2002 = await formInput(page);
    // Built when first shown, so that the 2002 view's page is as it was.
    assert.equal(await page.$("#jtg2011"), null);
    await page.click('[name="edition2011"]');
    assert.equal(await page.$eval("#app", (e) => getComputedStyle(e).display), "none");
    await fill2011(page, { slabThickness: "0.3", slabModel: "twoLayer" });
    // F5 would download the 2002 report: it rests while the 2011 view is shown.
    await page.keyboard.press("F5");
    assert.equal(await page.$("dialog.message-box[open]"), null);
    // A two-layer slab takes its base; a typed Ne leaves the traffic that makes it.
    assert.equal(await page.$eval('.jtg2011-form [name="baseThickness"]', (e) => e.disabled), false);
    await fill2011(page, { cumulativeAxleLoads: "1e6", slabThickness: "0" });
    assert.equal(await page.$eval('.jtg2011-form [name="initialAxleLoads"]', (e) => e.disabled), true);
    const mark = await page.$eval('.jtg2011-form [name="slabThickness"]', (e) => ({
      marked: e.classList.contains("input-mark"),
      tip: e.title,
      fieldTip: e.closest("label").title,
    }));
    assert.equal(mark.marked, true);
    assert.match(mark.tip, /^面层板厚度 hc.*\n/);
    assert.ok(mark.tip.endsWith(`\n${mark.fieldTip}`));
    // 采用此厚度 takes the thinnest adequate row when none is selected.
    await fill2011(page, { ...randomDesign(random(7)), slabModel: "single", cumulativeAxleLoads: "1e6", slabThickness: "0" });
    const thinnest = await page.$eval(".jtg2011-design tr.thinnest", (row) => row.dataset.thickness);
    await page.click('.jtg2011-design [name="adoptThickness"]');
    assert.equal(await page.$eval('.jtg2011-form [name="slabThickness"]', (e) => e.value), thinnest);
    await page.click('[name="edition2002"]');
    assert.equal(await page.$eval("#jtg2011", (e) => getComputedStyle(e).display), "none");
    assert.deepEqual(await formInput(page), before2002);
  }));

const exampleB1 = {
  slabModel: "single", slabThickness: "0.23", slabLength: "4.5", concreteModulus: "29000", concretePoisson: "0.15",
  flexuralStrength: "4.5", thermalExpansion: "1e-5", temperatureGradient: "86", subgradeModulus: "40",
  granularLayers: "0.20:300", heaviestAxleLoad: "150", cumulativeAxleLoads: "2.8e4", fatigueExponent: "0.057",
  jointReduction: "1.00", combinedCoefficient: "1.00", reliabilityCoefficient: "1.04", tempRegressionA: "0.841",
  tempRegressionB: "1.323", tempRegressionC: "0.058", trafficClass: "轻交通",
};

test("完整计算书 downloads the checker's --edition 2011 --full-report, and with a design its chart as a picture", async () => {
  const cover = { project: "G15 沈海高速", section: "K12+300～K15+800", designer: "张工", checker: "李工", reviewer: "王工", date: "2027-01-02" };
  // The cover's project name is --project-name: --project names a project file.
  const coverOptions = Object.entries(cover).flatMap(([key, value]) => [key === "project" ? "--project-name" : `--${key}`, value]);
  for (const withDesign of [false, true]) {
    // A fresh page each time, since a browser asks before a page's second download.
    await withPage(async (page) => {
      const files = await downloads(page);
      try {
        await page.click('[name="edition2011"]');
        await fill2011(page, exampleB1);
        if (!withDesign) await typeInto(page, '.jtg2011-design [name="designStep"]', "0");
        const report = await fullReportWith(page, files, '.jtg2011-design [name="fullReport"]', cover);
        assert.equal(report.name, "计算书.doc");
        const text = report.bytes.toString("latin1");
        if (withDesign) {
          const picture = text.indexOf("\\pngblip");
          assert.ok(picture > 0);
          assert.equal(text.slice(picture).match(/[0-9a-f]{16}/)[0], "89504e470d0a1a0a");
        } else {
          const expected = await scratchFile("计算书.doc", "");
          runChecker(["--edition", "2011", ...setOptions(exampleB1), ...coverOptions, "--full-report", expected]);
          assert.ok(report.bytes.equals(await readFile(expected)));
        }
      } finally {
        await files.remove();
      }
    });
  }
});
