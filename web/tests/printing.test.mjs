// 打印完整计算书 and Ctrl+P: the complete report as the engine's HTML,
// printed from a frame of its own, and through the browser's own PDF
// printing as an engineer saves it: every value of the checker's report, the
// pages numbered, the survey's derivation when Ns came from the survey.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { launchBrowser, openPage } from "./browser.mjs";
import { runChecker, setOptions } from "./checker.mjs";
import { formInput, pickFileFor, shownSurvey } from "./pageDriver.mjs";

const survey = new URL("../../examples/mixed-traffic-survey.csv", import.meta.url).pathname;

let browser;
before(async () => (browser = await launchBrowser()));
after(() => browser.close());

// The text of a PDF as pdftotext reads it, and its page count.
async function pdfText(bytes) {
  const folder = await mkdtemp(join(tmpdir(), "korvane-print-"));
  try {
    const path = join(folder, "report.pdf");
    await writeFile(path, bytes);
    const pages = Number(/^Pages:\s+(\d+)$/m.exec(execFileSync("pdfinfo", [path], { encoding: "utf8" }))[1]);
    return { text: execFileSync("pdftotext", ["-layout", path, "-"], { encoding: "utf8" }), pages };
  } finally {
    await rm(folder, { recursive: true, force: true });
  }
}

// The numbers of a text, each once: "9884571", "0.677", "1.883" of "1.883×10^7".
const numbers = (text) => new Set(text.match(/\d+(?:\.\d+)?/g));

test("Ctrl+P prints the complete report, not the screen: the checker's values on numbered pages, with the survey's derivation", async () => {
  const { page, problems } = await openPage(browser);
  try {
    await pickFileFor(page, '[name="openAxleTable"]', survey);
    await shownSurvey(page, 12);
    await page.click('[name="adoptAxleLoads"]');
    await page.waitForFunction(() => document.querySelector('[name="initialAxleLoads"]').value === "2139");
    await page.evaluate(() => {
      window.screenPrinted = 0;
      window.print = () => ++window.screenPrinted;
    });
    await page.keyboard.down("Control");
    await page.keyboard.press("p");
    await page.keyboard.up("Control");
    await page.waitForSelector("dialog.cover-box[open]");
    await page.click('.cover-box [name="coverOk"]');
    const frame = await page.waitForSelector("iframe.report-print[data-loaded]");
    const html = await frame.evaluate((f) => f.srcdoc);
    assert.equal(await page.evaluate(() => window.screenPrinted), 0);

    const printer = await browser.newPage();
    await printer.setContent(html, { waitUntil: "load" });
    const printed = await pdfText(await printer.pdf({ preferCSSPageSize: true }));
    await printer.close();

    // The checker's own complete report of the same design, read the same way.
    const folder = await mkdtemp(join(tmpdir(), "korvane-checker-"));
    let expected;
    try {
      const path = join(folder, "计算书.pdf");
      runChecker([...setOptions(await formInput(page)), "--axle-loads", survey, "--full-report", path]);
      expected = await pdfText(await readFile(path));
    } finally {
      await rm(folder, { recursive: true, force: true });
    }
    // The checker's narrower table columns may break a number at a line's end
    // ("101.6" of "101.60"): such a piece is found as the start of a number.
    const found = [...numbers(printed.text)];
    const missing = [...numbers(expected.text)].filter((n) => !found.some((f) => f === n || (n.includes(".") && f.startsWith(n))));
    assert.deepEqual(missing, [], "numbers of the checker's report the printed one lacks");
    assert.ok(printed.pages > 1);
    for (let n = 1; n <= printed.pages; ++n) assert.match(printed.text, new RegExp(`第 ${n} 页 共 ${printed.pages} 页`));
    assert.match(printed.text, /解放CA10B/, "the survey's table");
    assert.doesNotMatch(printed.text, /按输入取/);
  } finally {
    await page.close();
  }
  assert.deepEqual(problems, []);
});
