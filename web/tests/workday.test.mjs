// A day's work on the page: the keyboard, and nothing lost (the work kept
// in the browser's storage and offered back, the question before unsaved
// work is replaced or left, files dropped onto the page).
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { after, before, describe, test } from "node:test";
import { launchBrowser, openPage } from "./browser.mjs";
import { runChecker, setOptions } from "./checker.mjs";
import { fillForm, formInput, pickFileFor, scratchFile, shownSurvey, takeMessage, typeInto } from "./pageDriver.mjs";

const survey = new URL("../../examples/mixed-traffic-survey.csv", import.meta.url).pathname;

let browser;
before(async () => (browser = await launchBrowser()));
after(() => browser.close());

async function withPage(run, options) {
  const { page, problems } = await openPage(browser, options);
  try {
    await run(page);
  } finally {
    await page.close();
  }
  assert.deepEqual(problems, []);
}

const focused = (page) => page.evaluate(() => document.activeElement.dataset.thickness ?? document.activeElement.name);
const selectedRow = (page) => page.$eval(".design-table tr.selected", (tr) => tr.dataset.thickness);

describe("the keyboard", () => {
  test("the arrow keys choose the design rows; 采用此厚度 takes the row chosen", () =>
    withPage(async (page) => {
      await page.focus(".design-table tbody tr");
      for (const [key, row] of [["ArrowDown", "0.16"], ["ArrowDown", "0.17"], ["ArrowDown", "0.18"], ["ArrowUp", "0.17"], ["End", "0.40"], ["Home", "0.16"]]) {
        await page.keyboard.press(key);
        assert.equal(await selectedRow(page), row, key);
        assert.equal(await focused(page), row, key);
      }
      await page.keyboard.press("ArrowDown");
      // Tab leaves the table from the row chosen; Shift+Tab comes back to it.
      await page.keyboard.press("Tab");
      await page.keyboard.down("Shift");
      await page.keyboard.press("Tab");
      await page.keyboard.up("Shift");
      assert.equal(await focused(page), "0.17");
      await page.click('[name="adoptThickness"]');
      await takeMessage(page);
      assert.equal((await formInput(page)).slabThickness, "0.17");
    }));

  test("Enter or Space opens the enlarged chart; it stays open until Esc or 关闭", () =>
    withPage(async (page) => {
      for (const key of ["Enter", " "]) {
        await page.focus('[data-field="designChart"]');
        await page.keyboard.press(key);
        const dialog = await page.waitForSelector("dialog.chart-view[open]");
        // A click beside the chart leaves it open.
        await page.mouse.click(3, 3);
        assert.ok(await dialog.evaluate((d) => d.open && d.isConnected));
        if (key === "Enter") await page.keyboard.press("Escape");
        else await page.click("dialog.chart-view button");
        await page.waitForSelector("dialog.chart-view", { hidden: true });
        assert.equal(await page.evaluate(() => document.activeElement.dataset.field), "designChart");
      }
    }));

  test("添加行 puts the focus in the new row, also below a survey's last row", () =>
    withPage(async (page) => {
      await pickFileFor(page, '[name="openAxleTable"]', survey);
      const rows = (await shownSurvey(page, 12)).length;
      await page.click('[name="addAxleRow"]');
      await page.keyboard.type("新车型");
      const table = await shownSurvey(page, rows + 1);
      assert.equal(table[rows][0], "新车型");
    }));
});

describe("nothing is lost", () => {
  test("the work is kept as it changes and offered back on the next visit; 重新开始 starts afresh", async () => {
    await withPage(async (page) => {
      await typeInto(page, '[name="slabThickness"]', "0.26");
      await typeInto(page, '[name="designTo"]', "0.30");
      await typeInto(page, '[name="bxThickness"]', "0.24");
      await typeInto(page, '[name="bxValue"]', "0.66");
      await pickFileFor(page, '[name="openAxleTable"]', survey);
      await shownSurvey(page, 12);
      await page.click('[name="adoptAxleLoads"]');
      await page.waitForFunction(() => {
        const parts = JSON.parse(localStorage.getItem("korvane.work") ?? "{}").parts;
        return parts?.survey.adopted?.length === 12 && parts.input.slabThickness === "0.26";
      });
    });
    const kept = { slabThickness: "0.26", initialAxleLoads: "2139", designTo: "0.30", bxThickness: "0.24", bxValue: "0.66" };
    const shown = (page) =>
      page.evaluate(
        (names) => Object.fromEntries(names.map((n) => [n, document.querySelector(`[name="${n}"]`).value])),
        Object.keys(kept),
      );
    await withPage(
      async (page) => {
        const offer = await page.waitForSelector("dialog.message-box[open]");
        assert.deepEqual(await offer.$$eval("button", (b) => b.map((x) => x.textContent)), ["继续上次的工作", "重新开始"]);
        await page.click('dialog.message-box[open] button[value="continue"]');
        await page.waitForSelector("dialog.message-box", { hidden: true });
        assert.deepEqual(await shown(page), kept);
        assert.equal((await shownSurvey(page, 12)).length, 12);
        assert.equal(await page.evaluate(() => document.title), "无标题 * - Korvane JTG D40-2002");
      },
      { keepStorage: true },
    );
    await withPage(
      async (page) => {
        await page.waitForSelector("dialog.message-box[open]");
        await page.click('dialog.message-box[open] button[value="restart"]');
        await page.waitForSelector("dialog.message-box", { hidden: true });
        assert.equal((await shown(page)).slabThickness, "0.22");
        await page.waitForFunction(() => JSON.parse(localStorage.getItem("korvane.work")).parts.input.slabThickness === "0.22");
      },
      { keepStorage: true },
    );
    // Nothing left to offer: the page starts at once.
    await withPage(async (page) => assert.equal(await page.$("dialog[open]"), null), { keepStorage: true });
  });

  test("a browser that cannot keep the work says so at the foot of the page, until it can again", () =>
    withPage(async (page) => {
      await page.evaluate(() => {
        const setItem = Storage.prototype.setItem;
        window.storageFull = true;
        Storage.prototype.setItem = function (key, value) {
          if (window.storageFull && key === "korvane.work") throw new DOMException("full", "QuotaExceededError");
          return setItem.call(this, key, value);
        };
      });
      await typeInto(page, '[name="slabThickness"]', "0.25");
      await page.waitForSelector(".work-note:not([hidden])");
      assert.match(await page.$eval(".work-note", (p) => p.textContent), /QuotaExceededError.*请保存数据文件和轴载表/);
      await page.evaluate(() => (window.storageFull = false));
      await typeInto(page, '[name="slabThickness"]', "0.26");
      await page.waitForSelector(".work-note[hidden]");
    }));

  test("leaving with unsaved work asks first; 打开 asks before replacing it", () =>
    withPage(async (page) => {
      await typeInto(page, '[name="slabThickness"]', "0.25");
      const asked = new Promise((resolve) => page.once("dialog", resolve));
      await page.evaluate(() => setTimeout(() => location.reload()));
      const dialog = await asked;
      assert.equal(dialog.type(), "beforeunload");
      await dialog.dismiss();
      assert.equal((await formInput(page)).slabThickness, "0.25", "the reload was cancelled");
      await page.click('[data-command="open"]');
      const question = await takeMessageAnswering(page, "");
      assert.equal(question.text, "设计输入已改动，尚未保存。\n是否保存对“无标题”的更改？");
      assert.equal((await formInput(page)).slabThickness, "0.25");
    }));

  test("a .hd1 or a survey dropped onto the page opens", () =>
    withPage(async (page) => {
      const design = { slabThickness: "0.27", highwayGrade: "一级公路" };
      const path = await scratchFile("桥头.hd1", "");
      runChecker([...setOptions(design), "--write-data-file", path]);
      const drop = (name, bytes) =>
        page.evaluate(
          (name, bytes) => {
            const transfer = new DataTransfer();
            transfer.items.add(new File([new Uint8Array(bytes)], name));
            document.querySelector(".design-view").dispatchEvent(new DragEvent("drop", { dataTransfer: transfer, bubbles: true, cancelable: true }));
          },
          name,
          [...bytes],
        );
      await drop("桥头.hd1", await readFile(path));
      await page.waitForFunction(() => document.title === "桥头.hd1 - Korvane JTG D40-2002");
      assert.equal((await formInput(page)).highwayGrade, "一级公路");
      await drop("survey.csv", await readFile(survey));
      assert.equal((await shownSurvey(page, 12)).length, 12);
      await fillForm(page, { slabThickness: "0.28" });
      await drop("桥头.hd1", await readFile(path));
      await takeMessageAnswering(page, "discard");
      await page.waitForFunction(() => document.querySelector('[name="slabThickness"]').value === "0.27");
    }));
});

// The open message box's title and text; then the answer `value` is given.
async function takeMessageAnswering(page, value) {
  const box = await page.waitForSelector("dialog.message-box[open]");
  const message = await box.evaluate((d) => ({ title: d.dataset.title, text: d.querySelector("p").textContent }));
  await page.click(`dialog.message-box[open] button[value="${value}"]`);
  await page.waitForSelector("dialog.message-box", { hidden: true });
  return message;
}
