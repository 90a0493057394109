// 完整计算书…: the complete report as Word (RTF), with a cover the engineer
// fills in once and the page remembers, and the design's chart drawn by the
// browser from the engine's SVG, since the module has no SVG renderer.
// 打印完整计算书: the same report as the engine's HTML, printed from a frame
// of its own, so that the browser prints the document and not the screen.
import type { ChartPicture, CoverBlock, DesignInput, Engine, FullReport, MessageBox, ReportRequest } from "./engine";
import { formDialog } from "./dom";
import { download, downloadedTo, showMessage } from "./files";
import type { WorkPart } from "./workStore";

const storageKey = "korvane.fullReportCover";

function rememberedCover(engine: Engine): CoverBlock {
  const cover = Object.fromEntries(engine.coverFields.map(({ key }) => [key, ""])) as unknown as CoverBlock;
  try {
    const stored = JSON.parse(localStorage.getItem(storageKey) ?? "{}") ?? {};
    for (const { key } of engine.coverFields) if (typeof stored[key] === "string") cover[key] = stored[key];
  } catch {
    // A cover that cannot be read back starts empty, as on first use.
  }
  return engine.coverWithToday(cover);
}

// The cover as part of the work kept: what the cover dialog will show next.
export const coverWork: WorkPart<CoverBlock | null> = {
  save() {
    try {
      return JSON.parse(localStorage.getItem(storageKey) ?? "null");
    } catch {
      return null;
    }
  },
  restore(cover) {
    if (cover) localStorage.setItem(storageKey, JSON.stringify(cover));
  },
};

// The cover dialog; null when it is cancelled.
export async function editCover(engine: Engine, cover: CoverBlock): Promise<CoverBlock | null> {
  const texts = engine.texts;
  const dialog = formDialog("cover-box", texts.fullReportTitle, texts.coverDialogTitle, {
    name: "coverOk",
    caption: "确定",
  });
  const labels: HTMLElement[] = [];
  // Nothing is dropped unseen: a remembered text beyond the cap is shown cut,
  // and a field that reaches the cap says so.
  const note = Object.assign(document.createElement("p"), { className: "cover-note" });
  note.setAttribute("role", "status");
  const inputs = engine.coverFields.map(({ key, caption, maxLength, capText, cutText }) => {
    const label = document.createElement("label");
    const kept = engine.coverFieldKept(cover[key]);
    const input = Object.assign(document.createElement("input"), { type: "text", name: key, value: kept, maxLength });
    input.autocomplete = "off";
    if (kept !== cover[key]) note.textContent = cutText;
    input.addEventListener("input", () => {
      if (input.value.length >= maxLength) note.textContent = capText;
    });
    label.append(`${caption}：`, input);
    labels.push(label);
    return input;
  });
  labels.push(note);
  if (!(await dialog.show(labels, inputs[0]))) return null;
  return Object.fromEntries(inputs.map((i) => [i.name, i.value])) as unknown as CoverBlock;
}

// The SVG as a PNG of `width` × `height` on white, as a printed page shows it.
export async function pngOf(svg: string, width: number, height: number): Promise<Uint8Array> {
  const url = URL.createObjectURL(new Blob([svg], { type: "image/svg+xml" }));
  try {
    const image = new Image(width, height);
    image.src = url;
    await image.decode();
    const canvas = Object.assign(document.createElement("canvas"), { width, height });
    const context = canvas.getContext("2d")!;
    context.fillStyle = "#fff";
    context.fillRect(0, 0, width, height);
    context.drawImage(image, 0, 0, width, height);
    const blob = await new Promise<Blob | null>((resolve) => canvas.toBlob(resolve, "image/png"));
    if (!blob) throw new Error("图无法绘制");
    return new Uint8Array(await blob.arrayBuffer());
  } finally {
    URL.revokeObjectURL(url);
  }
}

// The cover asked for (and remembered); null when the inputs do not compute
// (said in the calculation's message) or the cover is cancelled.
async function askCover(engine: Engine, check: { computed: boolean; errorBox: MessageBox }): Promise<CoverBlock | null> {
  if (!check.computed) {
    await showMessage(check.errorBox);
    return null;
  }
  const cover = await editCover(engine, rememberedCover(engine));
  if (!cover) return null;
  try {
    localStorage.setItem(storageKey, JSON.stringify(cover));
  } catch {
    // A browser that keeps nothing for a page opened from disk (or in a
    // private window) still writes the report; the cover is asked again.
  }
  return cover;
}

// The report of a cover with its file's name, and with the browser's picture
// of its chart once the engine has asked for one.
export type ReportOf = (cover: CoverBlock, footerName: string, picture: ChartPicture | null) => FullReport;

// Asks for the cover, then downloads `<name>.doc`, for a check that computed:
// the report of either edition.
export async function downloadFullReport(
  engine: Engine,
  check: { computed: boolean; errorBox: MessageBox },
  reportOf: ReportOf,
  baseName: string,
): Promise<void> {
  const cover = await askCover(engine, check);
  if (!cover) return;
  const footerName = `${baseName}.doc`;
  let report = reportOf(cover, footerName, null);
  if (report.chart) {
    const { svg, width, height } = report.chart;
    report = reportOf(cover, footerName, { png: await pngOf(svg, width, height), width, height });
  }
  if (report.error) return showMessage(report.error);
  download(report.bytes!, footerName, "application/msword");
  await showMessage({ boxText: report.boxText!, boxTitle: report.boxTitle! });
}

// The 2002 report; `asked` is the design view's range and readings when it
// shows a design, and the survey adopted.
export function writeFullReport(
  engine: Engine,
  input: DesignInput,
  asked: Omit<ReportRequest, "footerName">,
  baseName: string,
): Promise<void> {
  const where = downloadedTo(`${baseName}.doc`);
  const reportOf: ReportOf = (cover, footerName, picture) =>
    engine.fullReport(input, cover, { ...asked, where, footerName }, picture);
  return downloadFullReport(engine, engine.check(input), reportOf, baseName);
}

// Asks for the cover, then prints the report (the browser's own dialog, which
// also saves it as PDF). The frame stays until the next print, for whoever
// reads what was printed.
export async function printFullReport(
  engine: Engine,
  input: DesignInput,
  asked: Omit<ReportRequest, "footerName">,
  baseName: string,
): Promise<void> {
  const cover = await askCover(engine, engine.check(input));
  if (!cover) return;
  const report = engine.fullReportHtml(input, cover, { ...asked, footerName: baseName });
  if (report.error) return showMessage(report.error);
  document.querySelector("iframe.report-print")?.remove();
  const frame = Object.assign(document.createElement("iframe"), { className: "report-print", title: baseName });
  frame.srcdoc = report.html!;
  const loaded = new Promise((resolve) => frame.addEventListener("load", resolve, { once: true }));
  document.body.append(frame);
  await loaded;
  frame.dataset.loaded = "";
  frame.contentWindow!.print();
}
