// What a test does to the page as a user would: type, click, pick a file,
// and take what the page saves or downloads.
import { mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";

export async function typeInto(page, selector, text) {
  await page.click(selector, { clickCount: 3 });
  await page.keyboard.press("Backspace");
  await page.keyboard.type(text);
}

// Sets each value as the user's last keystroke would leave it, and lets the
// page hear the same input events.
export async function fillForm(page, input) {
  await page.evaluate((values) => {
    for (const [key, value] of Object.entries(values)) {
      const element = document.querySelector(`.design-form [name="${key}"]`);
      if (element.type === "checkbox") {
        element.indeterminate = value === 2;
        element.checked = value === 1;
        element.dispatchEvent(new Event("change", { bubbles: true }));
      } else {
        element.value = String(value);
        element.dispatchEvent(new Event(element.tagName === "SELECT" ? "change" : "input", { bubbles: true }));
      }
    }
  }, input);
}

export function formInput(page) {
  return page.evaluate(() => {
    const input = {};
    for (const element of document.querySelectorAll(".design-form [name]")) {
      input[element.name] =
        element.type === "checkbox" ? (element.indeterminate ? 2 : element.checked ? 1 : 0) : element.value;
    }
    return input;
  });
}

// Every result value the live view shows, keyed as the checker's --json.
export function shownResult(page) {
  return page.evaluate(() => {
    const result = {};
    for (const element of document.querySelectorAll(".check-view [data-field]")) {
      const key = element.dataset.field;
      if (["margin", "error", "warnings"].includes(key)) continue;
      result[key] = key === "thicknessAdequate" ? element.dataset.value === "true" : element.dataset.full;
    }
    return result;
  });
}

// The message box's title and text, once it is open; then closes it.
export async function takeMessage(page) {
  const box = await page.waitForSelector("dialog.message-box[open]");
  const message = await box.evaluate((d) => ({ title: d.dataset.title, text: d.querySelector("p").textContent }));
  await page.click("dialog.message-box[open] button");
  await page.waitForSelector("dialog.message-box", { hidden: true });
  return message;
}

// 打开 with the data file at `path`; work not yet saved is let go (不保存)
// when the page asks about it first.
export async function openDataFile(page, path) {
  const unsaved = await page.evaluate(() => document.title.includes(" * "));
  const chooser = page.waitForFileChooser();
  await page.click('[data-command="open"]');
  if (unsaved) await page.click('dialog.message-box[open] button[value="discard"]');
  await (await chooser).accept([path]);
}

export async function pickFileFor(page, selector, path) {
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click(selector)]);
  await chooser.accept([path]);
}

// Lets downloads land in a scratch folder and hands back the next one, once
// Chromium reports it complete: each is saved under its id, and keeps the
// name the page gave it.
export async function downloads(page) {
  const folder = await mkdtemp(join(tmpdir(), "korvane-downloads-"));
  const cdp = await page.createCDPSession();
  await cdp.send("Browser.setDownloadBehavior", { behavior: "allowAndName", downloadPath: folder, eventsEnabled: true });
  const names = new Map();
  const ended = [];
  let wake = () => {};
  cdp.on("Browser.downloadWillBegin", (e) => names.set(e.guid, e.suggestedFilename));
  cdp.on("Browser.downloadProgress", (e) => {
    if (e.state === "inProgress") return;
    ended.push(e);
    wake();
  });
  return {
    folder,
    async next(run) {
      const before = ended.length;
      await run();
      while (ended.length === before) await new Promise((resolve) => (wake = resolve));
      const { guid, state } = ended[before];
      if (state !== "completed") throw new Error(`download ${state}`);
      return { name: names.get(guid), bytes: await readFile(join(folder, guid)) };
    },
    remove: () => rm(folder, { recursive: true, force: true }),
  };
}

// Stands in for the browser's file-saving dialog and keeps what is written.
export async function stubSavePicker(page, name) {
  await page.evaluate((name) => {
    window.savedFiles = [];
    window.showSaveFilePicker = async (options) => ({
      name,
      async createWritable() {
        const chunks = [];
        return {
          async write(data) {
            chunks.push(...new Uint8Array(data instanceof Blob ? await data.arrayBuffer() : data));
          },
          async close() {
            window.savedFiles.push({ options, bytes: chunks });
          },
        };
      },
    });
  }, name);
}

export async function savedFiles(page) {
  return (await page.evaluate(() => window.savedFiles)).map((f) => ({ ...f, bytes: Buffer.from(f.bytes) }));
}

export async function scratchFile(name, bytes) {
  const folder = await mkdtemp(join(tmpdir(), "korvane-file-"));
  const path = join(folder, name);
  await writeFile(path, bytes);
  return path;
}

// Every row of the survey table as the user sees it, scrolled through view by
// view (the body draws only the rows in view): the cells' texts, and the
// computed cells' full value from their tips. Waits until the table holds
// `count` rows and a file's rows are all in (a file picked is read a task or
// more later, so the table may still show what it held), and every row is drawn.
export async function shownSurvey(page, count) {
  await page.waitForFunction(
    (n) => {
      const table = document.querySelector(".survey-table");
      return !table.tBodies[0].hasAttribute("aria-busy") && table.getAttribute("aria-rowcount") === String(n + 1);
    },
    {},
    count,
  );
  const scroller = await page.$(".survey-view .table-scroller");
  await scroller.evaluate((s) => (s.scrollTop = 0));
  const rows = [];
  for (;;) {
    const drawn = await page.waitForFunction(
      (next) => {
        const table = document.querySelector(".survey-table");
        const count = Number(table.getAttribute("aria-rowcount")) - 1;
        if (next >= count) return { count, rows: [] };
        const trs = [...table.querySelectorAll("tbody tr[aria-rowindex]")];
        if (!trs.some((tr) => Number(tr.getAttribute("aria-rowindex")) === next + 2)) return false;
        return {
          count,
          rows: trs
            .map((tr) => ({
              index: Number(tr.getAttribute("aria-rowindex")) - 2,
              cells: [...tr.querySelectorAll("[name]")]
                .map((e) => e.value)
                .concat([4, 5].map((c) => tr.cells[c].title || tr.cells[c].textContent)),
            }))
            .filter((r) => r.index >= next),
        };
      },
      {},
      rows.length,
    );
    const { count, rows: more } = await drawn.jsonValue();
    for (const r of more.sort((a, b) => a.index - b.index)) if (r.index === rows.length) rows.push(r.cells);
    if (rows.length >= count) return rows;
    await scroller.evaluate((s) => (s.scrollTop += s.clientHeight));
  }
}

// A small seeded generator, so that a failure can be replayed.
export function random(seed) {
  return () => {
    seed = (seed + 0x6d2b79f5) | 0;
    let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// Clicks the button that asks for the complete report, answers its cover
// dialog with `cover` and hands back the report downloaded, once its message
// says where it went.
export function fullReportWith(page, files, command, cover, said = "完整计算书已写到计算书.doc") {
  return files.next(async () => {
    await page.click(command);
    await page.waitForSelector("dialog.cover-box[open]");
    await page.evaluate((values) => {
      for (const [key, value] of Object.entries(values)) document.querySelector(`.cover-box [name="${key}"]`).value = value;
    }, cover);
    await page.click('.cover-box [name="coverOk"]');
    const message = await takeMessage(page);
    if (message.text !== said) throw new Error(`unexpected message: ${message.text}`);
  });
}

// Sets the 2011 view's boxes as the user's last keystroke leaves them.
export function fill2011(page, input) {
  return page.evaluate((values) => {
    for (const [key, value] of Object.entries(values)) {
      const element = document.querySelector(`.jtg2011-view [name="${key}"]`);
      element.value = value;
      element.dispatchEvent(new Event(element.tagName === "SELECT" ? "change" : "input", { bubbles: true }));
    }
  }, input);
}
