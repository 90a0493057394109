// Saves the page as a 1366×768 screen shows it, with the example survey
// read in so that every part of the workbench has something to show; then
// with its 帮助 open (OUT-help.png).
// Usage: node screenshot.mjs OUT.png (after scripts/web.sh)
import { launchBrowser, openPage } from "./tests/browser.mjs";
import { pickFileFor } from "./tests/pageDriver.mjs";

const [out] = process.argv.slice(2);
const browser = await launchBrowser();
try {
  const { page, problems } = await openPage(browser);
  await pickFileFor(page, '[name="openAxleTable"]', new URL("../examples/mixed-traffic-survey.csv", import.meta.url).pathname);
  await page.waitForSelector(".survey-table tbody tr");
  await page.click('tr[data-thickness="0.23"]');
  await page.focus('[name="slabThickness"]');
  await page.screenshot({ path: out });
  await page.keyboard.press("F1");
  await page.waitForSelector("dialog.help[open]");
  await page.screenshot({ path: out.replace(/\.png$/, "-help.png") });
  if (problems.length) throw new Error(problems.join("\n"));
} finally {
  await browser.close();
}
