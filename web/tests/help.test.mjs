// The page's 帮助: the manual page the build converted, shown in the page
// itself with no request leaving it.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { launchBrowser, openPage } from "./browser.mjs";

let browser;
before(async () => (browser = await launchBrowser()));
after(() => browser.close());

test("F1 shows the manual with its sections and its terms in bold, and Esc closes it", async () => {
  const { page, problems } = await openPage(browser);
  try {
    await page.keyboard.press("F1");
    const help = await page.waitForSelector("dialog.help[open]");
    const shown = await help.evaluate((d) => ({
      headings: [...d.querySelectorAll(".manual h1")].map((h) => h.textContent),
      bold: [...d.querySelectorAll(".manual b")].map((b) => b.textContent),
    }));
    // The manual goes by the engineer's tasks.
    assert.deepEqual(shown.headings, [
      "名称", "用法", "说明",
      "验算一个设计", "设计文件", "撤销与重做", "板厚设计", "Bx读数", "轴载换算", "完整计算书", "打印", "项目",
      "键盘", "设置", "网页版的快捷键", "选项", "另见",
    ]);
    assert.ok(shown.bold.includes("--version"), shown.bold.join("|"));
    await page.keyboard.press("Escape");
    await page.waitForSelector("dialog.help", { hidden: true });
    // The 帮助 button opens the same.
    await page.click('[data-command="help"]');
    await page.waitForSelector("dialog.help[open]");
  } finally {
    await page.close();
  }
  assert.deepEqual(problems, []);
});
