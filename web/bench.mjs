// The page's speed, timed inside chromium with performance.now: page ready
// from navigation and its first frame painted, keystroke to updated live
// view, design table and chart,
// calculateDesign in the module, a large survey opened and typed in (its
// longest task, from chromium's long-task entries), and the size of the single
// file.
// The page's own figures (ready, keystroke, the paste) are taken with the CPU
// throttled as a low-end office PC runs it: KORVANE_BENCH_CPU times slower
// (default 4, through CDP's Emulation.setCPUThrottlingRate; 1 for none). The
// engine's (calculateDesign, check()) are not, as their limits were set.
// Usage: node bench.mjs [--survey-only | --page-only] (after scripts/web.sh)
import { stat } from "node:fs/promises";
import { launchBrowser, openPage, pageFile } from "./tests/browser.mjs";
import { pickFileFor, scratchFile } from "./tests/pageDriver.mjs";

const quantile = (values, q) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
};
const ms = (v) => `${v.toFixed(2)} ms`;
const report = (name, value, limit, unit = "") => {
  console.log(`${name.padEnd(52)} ${value}${unit}  (limit ${limit})`);
};

const cpuSlowdown = Number(process.env.KORVANE_BENCH_CPU ?? 4);
const throttled = cpuSlowdown === 1 ? "" : ` (CPU ${cpuSlowdown}× slower)`;

// A survey of `rows` axle groups, each row different, as a spreadsheet saves
// it; or of `rows` vehicles of shipped models, each two or three groups.
const surveyCsv = (rows, byVehicle) => {
  const types = ["单轴-单轮", "单轴-双轮组", "双轴-双轮组", "三轴-双轮组"];
  const models = ["解放CA10B", "东风EQ140", "黄河JN150", "太脱拉138"];
  const lines = ["车型,轴型,轴载(kN),日作用次数"];
  for (let i = 0; i < rows; ++i) {
    lines.push(
      byVehicle
        ? `${models[i % 4]},,,${1 + (i % 500)}`
        : `车型${i},${types[i % 4]},${(40 + (i % 997) / 10).toFixed(2)},${1 + (i % 500)}`,
    );
  }
  return lines.join("\n") + "\n";
};

// Opens the survey, waiting for its Ns; then types into a load cell. Long
// tasks are chromium's own entries (over 50 ms each), kept from the click on.
async function timeSurvey(browser, rows, typed, byVehicle = false) {
  const { page, problems } = await openPage(browser);
  await page.evaluate(() => {
    window.longTasks = [];
    new PerformanceObserver((list) => window.longTasks.push(...list.getEntries().map((e) => e.duration))).observe({
      type: "longtask",
    });
  });
  const file = await scratchFile(`survey-${rows}.csv`, surveyCsv(rows, byVehicle));
  const start = Date.now();
  await pickFileFor(page, '[name="openAxleTable"]', file);
  await page.waitForFunction(() => document.querySelector('[data-field="Ns"]').textContent.startsWith("Ns = "), {
    polling: 50,
  });
  const opened = Date.now() - start;
  // Lets the observer hand over the last entries.
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 200)));
  const longest = await page.evaluate(() => Math.max(0, ...window.longTasks));
  if (process.env.KORVANE_BENCH_TASKS) console.log(await page.evaluate(() => window.longTasks));
  await page.evaluate(() => {
    window.keystrokeTimes = [];
    document.addEventListener("input", (e) => {
      void document.body.offsetHeight;
      window.keystrokeTimes.push(performance.now() - e.timeStamp);
    });
  });
  await page.click('.survey-table tbody tr [name="load"]');
  await page.keyboard.press("End");
  for (let i = 0; i < typed; ++i) {
    await page.keyboard.type(String(i % 10));
    await page.keyboard.press("Backspace");
  }
  const keystrokes = await page.evaluate(() => window.keystrokeTimes);
  report(`${rows}-row survey${byVehicle ? " by vehicle" : ""} opened (wall clock), longest task`, `${opened} ms, ${ms(longest)}`, "100 ms task");
  report(
    `keystroke in it (${keystrokes.length}), median / 95th percentile`,
    `${ms(quantile(keystrokes, 0.5))} / ${ms(quantile(keystrokes, 0.95))}`,
    "16 ms",
  );
  if (problems.length) throw new Error(problems.join("\n"));
  await page.close();
}

const browser = await launchBrowser();
try {
  // KORVANE_BENCH_KEYS: fewer keystrokes where each takes seconds.
  const typed = Number(process.env.KORVANE_BENCH_KEYS ?? 50);
  if (!process.argv.includes("--page-only")) {
    for (const rows of [10000, 100000]) await timeSurvey(browser, rows, typed);
    await timeSurvey(browser, 10000, typed, true);
  }
  if (!process.argv.includes("--survey-only")) await timePage(browser);
} finally {
  await browser.close();
}

async function timePage(browser) {
  // Ready: the form takes input and the first check, table and chart are in
  // the page. Painted: the first frame after that has been drawn (a task
  // after its animation frame), with the chart laid out for its box.
  const whenPainted = () =>
    new MutationObserver((_, observer) => {
      if (!document.body?.dataset.ready) return;
      observer.disconnect();
      requestAnimationFrame(() => setTimeout(() => (window.korvanePainted = performance.now())));
    }).observe(document, { attributes: true, subtree: true, attributeFilter: ["data-ready"] });
  const ready = [];
  const painted = [];
  for (let i = 0; i < 10; ++i) {
    const { page } = await openPage(browser, { cpuSlowdown, onNewDocument: whenPainted });
    ready.push(Number(await page.evaluate(() => document.body.dataset.ready)));
    painted.push(await (await page.waitForFunction(() => window.korvanePainted)).jsonValue());
    await page.close();
  }
  report(`page ready from navigation${throttled}, median / max`, `${ms(quantile(ready, 0.5))} / ${ms(Math.max(...ready))}`, "300 ms");
  report(`its first frame painted${throttled}, median / max`, `${ms(quantile(painted, 0.5))} / ${ms(Math.max(...painted))}`, "—");

  const { page, problems } = await openPage(browser, { cpuSlowdown });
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
    `keystroke to view${throttled} (${keystrokes.length}), median / 95th percentile`,
    `${ms(quantile(keystrokes, 0.5))} / ${ms(quantile(keystrokes, 0.95))}`,
    "16 ms",
  );

  // A paste of 10⁶ characters into a field, which keeps what a data file holds.
  await page.evaluate(() => {
    window.longTasks = [];
    new PerformanceObserver((list) => window.longTasks.push(...list.getEntries().map((e) => e.duration))).observe({
      type: "longtask",
    });
  });
  await page.click('[name="slabThickness"]', { clickCount: 3 });
  await page.keyboard.sendCharacter("1".repeat(1000000));
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 200)));
  report("10⁶ characters pasted into a field, longest task", ms(await page.evaluate(() => Math.max(0, ...window.longTasks))), "100 ms");

  // The engine's own figures unthrottled, as their limits are set.
  await page.emulateCPUThrottling(null);
  const calc = await page.evaluate(async () => {
    const module = await createKorvaneModule();
    const input = {};
    for (const c of JSON.parse(new TextDecoder().decode(module.startupTables())).form.controls) {
      if (c.field && c.kind !== "label") input[c.field.key] = c.kind === "checkBox" ? 0 : c.field.startupValue;
    }
    module.timeCalculateDesign(input, 10000);
    const inside = module.timeCalculateDesign(input, 200000);
    const runs = 20000;
    const decoder = new TextDecoder();
    const start = performance.now();
    for (let i = 0; i < runs; ++i) decoder.decode(module.check(input));
    return { inside, check: ((performance.now() - start) * 1000) / runs };
  });
  report("calculateDesign in the module", `${calc.inside.toFixed(2)} µs`, "3 µs");
  report("check() from the page (with every result field)", `${calc.check.toFixed(2)} µs`, "—");
  if (problems.length) throw new Error(problems.join("\n"));

  const size = (await stat(pageFile)).size;
  report("korvane.html", `${(size / 1024 / 1024).toFixed(2)} MB (${size} bytes)`, "2 MB");
}
