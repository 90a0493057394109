// The page's speed, timed inside chromium with performance.now: page ready
// from navigation, keystroke to updated live view, design table and chart,
// calculateDesign in the module, and the size of the single file.
// Usage: node bench.mjs (after scripts/web.sh)
import { stat } from "node:fs/promises";
import { launchBrowser, openPage, pageFile } from "./tests/browser.mjs";

const quantile = (values, q) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
};
const ms = (v) => `${v.toFixed(2)} ms`;
const report = (name, value, limit, unit = "") => {
  console.log(`${name.padEnd(52)} ${value}${unit}  (limit ${limit})`);
};

const browser = await launchBrowser();
try {
  const ready = [];
  for (let i = 0; i < 10; ++i) {
    const { page } = await openPage(browser);
    ready.push(Number(await page.evaluate(() => document.body.dataset.ready)));
    await page.close();
  }
  report("page ready from navigation, median / max", `${ms(quantile(ready, 0.5))} / ${ms(Math.max(...ready))}`, "300 ms");

  const { page, problems } = await openPage(browser);
  // From the keystroke's own time stamp to the end of the page's handler,
  // with the new layout computed, so that the next frame only paints.
  await page.evaluate(() => {
    window.keystrokeTimes = [];
    document.addEventListener("input", (e) => {
      void document.body.offsetHeight;
      window.keystrokeTimes.push(performance.now() - e.timeStamp);
    });
  });
  await page.click('[name="slabThickness"]', { clickCount: 3 });
  await page.keyboard.type("0.2");
  await page.evaluate(() => (window.keystrokeTimes = []));
  for (let i = 0; i < 100; ++i) {
    await page.keyboard.type(String(i % 10));
    await page.keyboard.press("Backspace");
  }
  const keystrokes = await page.evaluate(() => window.keystrokeTimes);
  report(
    `keystroke to view (${keystrokes.length}), median / 95th percentile`,
    `${ms(quantile(keystrokes, 0.5))} / ${ms(quantile(keystrokes, 0.95))}`,
    "16 ms",
  );

  const calc = await page.evaluate(async () => {
    const module = await createKorvaneModule();
    const input = {};
    for (const c of module.formTable().controls) {
      if (c.field && c.kind !== "label") input[c.field.key] = c.kind === "checkBox" ? 0 : c.field.startupValue;
    }
    module.timeCalculateDesign(input, 10000);
    const inside = module.timeCalculateDesign(input, 200000);
    const runs = 20000;
    const start = performance.now();
    for (let i = 0; i < runs; ++i) module.check(input);
    return { inside, check: ((performance.now() - start) * 1000) / runs };
  });
  report("calculateDesign in the module", `${calc.inside.toFixed(2)} µs`, "3 µs");
  report("check() from the page (with every result field)", `${calc.check.toFixed(2)} µs`, "—");
  if (problems.length) throw new Error(problems.join("\n"));

  const size = (await stat(pageFile)).size;
  report("korvane.html", `${(size / 1024 / 1024).toFixed(2)} MB (${size} bytes)`, "2 MB");
} finally {
  await browser.close();
}
