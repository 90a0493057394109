// Debian's chromium under puppeteer-core, headless and quiet: a fresh
// profile each time, and no request of its own to any server.
import puppeteer from "puppeteer-core";
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

export const pageFile = process.env.KORVANE_PAGE ?? new URL("../../build/web/korvane.html", import.meta.url).pathname;
export const pageUrl = pathToFileURL(pageFile).href;

export async function launchBrowser() {
  const profile = await mkdtemp(join(tmpdir(), "korvane-chromium-"));
  const args = [
    "--headless",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    `--user-data-dir=${profile}`,
  ];
  // Chromium's sandbox cannot start as root.
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
    args,
    defaultViewport: { width: 1366, height: 768 },
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    await rm(profile, { recursive: true, force: true, maxRetries: 5 });
  };
  return browser;
}

// Opens the page and records every console error and every request that
// would leave it; resolves once the page says it is ready. The pages of one
// browser share the storage of file:// pages: each starts with no work kept, unless
// `keepStorage`, as a next visit would; a reload of the same tab keeps it.
// `cpuSlowdown` runs the page that many times slower, as on a low-end PC;
// `onNewDocument` runs in the page before its own scripts.
export async function openPage(browser, { viewport, keepStorage = false, cpuSlowdown = 1, onNewDocument } = {}) {
  const page = await browser.newPage();
  if (cpuSlowdown !== 1) await page.emulateCPUThrottling(cpuSlowdown);
  if (onNewDocument) await page.evaluateOnNewDocument(onNewDocument);
  // Puppeteer answers only an <input type=file>'s chooser, not the File
  // System Access picker's: the page opens files as a browser without one
  // does, and a test that opens through the picker stands one in.
  await page.evaluateOnNewDocument(() => (window.showOpenFilePicker = undefined));
  if (!keepStorage) {
    await page.evaluateOnNewDocument(() => {
      if (sessionStorage.getItem("korvane.test.started")) return;
      sessionStorage.setItem("korvane.test.started", "1");
      localStorage.removeItem("korvane.work");
    });
  }
  // Every wait is for a state the page reaches; on a busy machine it may take
  // long, and the test runner's own limit ends a real hang.
  page.setDefaultTimeout(0);
  if (viewport) await page.setViewport(viewport);
  const problems = [];
  page.on("console", (m) => {
    if (m.type() === "error") problems.push(`console: ${m.text()}`);
  });
  page.on("pageerror", (e) => problems.push(`page error: ${e.message}`));
  await page.setRequestInterception(true);
  page.on("request", (request) => {
    const url = request.url();
    if (url === pageUrl || url.startsWith("data:") || url.startsWith("blob:")) {
      request.continue();
    } else {
      problems.push(`request: ${url}`);
      request.abort();
    }
  });
  await page.goto(pageUrl);
  await page.waitForSelector("body[data-ready]");
  return { page, problems };
}

// Runs `run` on a fresh page, and fails when the page logged a console error
// or made a request that left it.
export async function withFreshPage(browser, run) {
  const { page, problems } = await openPage(browser);
  try {
    await run(page);
  } finally {
    await page.close();
  }
  if (problems.length) throw new Error(`the page had problems:\n${problems.join("\n")}`);
}
