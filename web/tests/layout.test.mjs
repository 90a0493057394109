// The page on the screens of office laptops and desktops: 125 % scaling on
// 1366×768 leaves about 1093×529 once the browser's bars are counted. At each
// size nothing is cut or of zero size, nothing scrolls sideways, the form and
// the check are in view together, the chart's ticks read as the table does,
// and every list shows its whole choice; in the 2011 view too, nothing
// scrolls sideways and its chart reads as its table.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { launchBrowser, openPage } from "./browser.mjs";
import { pickFileFor } from "./pageDriver.mjs";

const survey = new URL("../../examples/mixed-traffic-survey.csv", import.meta.url).pathname;

let browser;
before(async () => (browser = await launchBrowser()));
after(() => browser.close());

// What is wrong with the page as laid out, as a list of findings; of the
// 2011 view, with `edition` "2011", what applies to it.
function findings(edition = "2002") {
  const found = [];
  const root = document.documentElement;
  if (root.scrollWidth > root.clientWidth) found.push(`scrolls sideways: ${root.scrollWidth} > ${root.clientWidth}`);
  // A chart readable where it is shown: its tick labels as large as its table's text.
  const chartTicks = (chartSelector, cellSelector) => {
    const chart = document.querySelector(chartSelector);
    const box = chart.getBoundingClientRect();
    if (box.width < 1 || box.height < 1) return found.push(`the chart is ${box.width}×${box.height}`);
    const scale = box.width / chart.viewBox.baseVal.width;
    const ticks = [...chart.querySelectorAll("text")].filter((t) => /^-?[\d.]+(E[+-]\d+)?$/.test(t.textContent));
    const tickText = Math.min(...ticks.map((t) => parseFloat(getComputedStyle(t).fontSize))) * scale;
    const tableText = parseFloat(getComputedStyle(document.querySelector(cellSelector)).fontSize);
    if (!ticks.length || tickText < tableText) found.push(`the chart's tick labels are ${tickText} px, the table's text ${tableText} px`);
  };
  if (edition === "2011") {
    chartTicks("#jtg2011 .chart svg", ".jtg2011-design td");
    return found;
  }
  const sized = {
    form: ".design-form",
    check: ".check-view",
    "check values": ".values",
    design: ".design-view",
    "design table": ".design-table",
    chart: '[data-field="designChart"] svg',
    survey: ".survey-view",
    "survey table": ".survey-view .table-scroller",
  };
  for (const [name, selector] of Object.entries(sized)) {
    const box = document.querySelector(selector).getBoundingClientRect();
    if (box.width < 1 || box.height < 1) found.push(`${name} is ${box.width}×${box.height}`);
    if (box.right > root.clientWidth + 0.5) found.push(`${name} ends at ${box.right}, beyond ${root.clientWidth}`);
  }
  // A cut: content wider than a box that hides or scrolls what does not fit,
  // or text set to end in an ellipsis.
  for (const element of document.querySelectorAll("#app *")) {
    if (element.matches("input, select, svg, svg *, .table-scroller")) continue;
    const style = getComputedStyle(element);
    const clips = style.overflowX !== "visible" || style.textOverflow === "ellipsis";
    if (clips && element.scrollWidth > element.clientWidth + 1) {
      found.push(`cut: ${element.tagName.toLowerCase()}.${element.className} "${element.textContent.slice(0, 30)}"`);
    }
  }
  // Both tables show every column: the design table's scroller scrolls only down.
  for (const scroller of document.querySelectorAll(".design-body .table-scroller, .survey-view .table-scroller")) {
    if (scroller.scrollWidth > scroller.clientWidth + 1) found.push(`a table's columns are cut: ${scroller.parentElement.className}`);
  }
  // The form whole and the check's verdict and key values in view at once.
  const inView = (element) => {
    const box = element.getBoundingClientRect();
    return box.top >= 0 && box.bottom <= innerHeight && box.left >= 0 && box.right <= innerWidth;
  };
  if (!inView(document.querySelector(".design-form"))) found.push("the form is not all in view");
  const verdict = document.querySelector('[data-field="thicknessAdequate"]');
  const keyValues = [...document.querySelectorAll(".values .key")];
  for (const element of [verdict, ...keyValues]) {
    if (!inView(element)) found.push(`"${element.textContent}" is not in view with the form`);
  }
  // The chart beside the table readable there.
  chartTicks('#app [data-field="designChart"] svg', ".design-table td");
  // Every list wide enough for its longest choice and the arrow beside it.
  const context = document.createElement("canvas").getContext("2d");
  for (const select of document.querySelectorAll("#app select")) {
    const style = getComputedStyle(select);
    context.font = `${style.fontSize} ${style.fontFamily}`;
    const padding = parseFloat(style.paddingLeft) + parseFloat(style.paddingRight);
    for (const option of select.options) {
      const needed = context.measureText(option.text).width + padding + 16;
      if (needed > select.clientWidth) found.push(`${select.name} cuts "${option.text}": ${needed} > ${select.clientWidth}`);
    }
  }
  return found;
}

const sizes = [
  [1093, 529],
  [1280, 720],
  [1366, 768],
  [1536, 864],
  [1920, 1080],
];
for (const [width, height] of sizes) {
  test(`at ${width}×${height} nothing is cut, nothing scrolls sideways, the form and the check are in view`, async () => {
    const { page, problems } = await openPage(browser, { viewport: { width, height } });
    try {
      await pickFileFor(page, '[name="openAxleTable"]', survey);
      await page.waitForSelector(".survey-table tbody tr[aria-rowindex]");
      // As the page opens, before anything is scrolled to.
      await page.evaluate(() => scrollTo(0, 0));
      assert.deepEqual(await page.evaluate(findings), []);
    } finally {
      await page.close();
    }
    assert.deepEqual(problems, []);
  });
}

// The 2011 view, its chart laid out for its box beside the check or under it.
test("the 2011 view's chart reads as its table at every size, and nothing scrolls sideways", async () => {
  const { page, problems } = await openPage(browser);
  try {
    await page.click('[name="edition2011"]');
    const found = [];
    for (const [width, height] of sizes) {
      await page.setViewport({ width, height });
      // The chart is laid out for its new box as that frame is drawn: the one after it sees it done.
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
      found.push(...(await page.evaluate(findings, "2011")).map((f) => `${width}×${height}: ${f}`));
    }
    assert.deepEqual(found, []);
  } finally {
    await page.close();
  }
  assert.deepEqual(problems, []);
});
