// Saves the page as a 1366×768 screen shows it, with the example survey
// read in so that every part of the workbench has something to show; then
// with its 帮助 open (OUT-help.png), and with a 100,000-row survey read in and
// scrolled to its middle (OUT-large-survey.png).
// Usage: node screenshot.mjs OUT.png (after scripts/web.sh)
import { launchBrowser, openPage } from "./tests/browser.mjs";
import { pickFileFor, scratchFile } from "./tests/pageDriver.mjs";

const [out] = process.argv.slice(2);
const browser = await launchBrowser();
try {
  const { page, problems } = await openPage(browser);
  await pickFileFor(page, '[name="openAxleTable"]', new URL("../examples/mixed-traffic-survey.csv", import.meta.url).pathname);
  await page.waitForSelector(".survey-table tbody tr[aria-rowindex]");
  await page.click('tr[data-thickness="0.23"]');
  await page.focus('[name="slabThickness"]');
  await page.screenshot({ path: out });
  await page.keyboard.press("F1");
  await page.waitForSelector("dialog.help[open]");
  await page.screenshot({ path: out.replace(/\.png$/, "-help.png") });
  await page.keyboard.press("Escape");
  await page.waitForSelector("dialog.help", { hidden: true });
  const types = ["单轴-单轮", "单轴-双轮组", "双轴-双轮组", "三轴-双轮组"];
  const rows = Array.from({ length: 100000 }, (_, i) => `车型${i},${types[i % 4]},${(40 + (i % 997) / 10).toFixed(2)},${1 + (i % 500)}`);
  const large = await scratchFile("large-survey.csv", `车型,轴型,轴载(kN),日作用次数\n${rows.join("\n")}\n`);
  await pickFileFor(page, '[name="openAxleTable"]', large);
  // Every row read, not only the example's Ns still shown: the middle is then where it stays.
  await page.waitForSelector('.survey-table[aria-rowcount="100001"]');
  await page.waitForFunction(() => document.querySelector('[data-field="Ns"]').textContent.startsWith("Ns = "));
  await page.$eval(".survey-view .table-scroller", (s) => (s.scrollTop = s.scrollHeight / 2));
  await page.waitForSelector('.survey-table tbody tr[aria-rowindex="50001"]');
  await page.screenshot({ path: out.replace(/\.png$/, "-large-survey.png") });
  if (problems.length) throw new Error(problems.join("\n"));
} finally {
  await browser.close();
}
