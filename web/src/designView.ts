// The thickness design beside the form: the range with the Bx readings
// beside it, the table with the thinnest adequate thickness marked and the Bx
// each row used, the chart, and the buttons that adopt a row or export the
// table and the chart.
import type { BxReading, Design, DesignInput, DesignRow, Engine, ReportRange } from "./engine";
import { download, showMessage } from "./files";
import { button, group } from "./dom";

const lOverRColumn = 1;
const bxColumn = 2;
const verdictColumn = 7;

const defaultRange = { from: "0.16", to: "0.40", step: "0.01" };

function rangeBox(name: string, value: string, label: string): [HTMLLabelElement, HTMLInputElement] {
  const caption = document.createElement("label");
  caption.textContent = label;
  caption.htmlFor = `range-${name}`;
  const box = document.createElement("input");
  box.type = "text";
  box.id = `range-${name}`;
  box.name = name;
  box.value = value;
  box.size = 5;
  box.autocomplete = "off";
  return [caption, box];
}

export class DesignView {
  readonly element: HTMLElement;
  private readonly from: HTMLInputElement;
  private readonly to: HTMLInputElement;
  private readonly step: HTMLInputElement;
  private readonly rangeError: HTMLElement;
  private readonly summary: HTMLElement;
  private readonly bxProblem: HTMLElement;
  private readonly bxSummary: HTMLElement;
  private readonly readings: HTMLTableSectionElement;
  private readonly body: HTMLTableSectionElement;
  private readonly chart: HTMLElement;
  private readonly adopt: HTMLButtonElement;
  private readonly exportTable: HTMLButtonElement;
  private readonly exportChart: HTMLButtonElement;
  private design: Design = {};
  private selected: string | null = null;
  private chartText = "";

  constructor(
    private readonly engine: Engine,
    private readonly currentInput: () => DesignInput,
    adopt: (input: DesignInput) => void,
  ) {
    const texts = engine.texts;
    const section = group("design-view", texts.designViewTitle);
    const range = document.createElement("div");
    range.className = "range";
    const [fromLabel, from] = rangeBox("designFrom", defaultRange.from, texts.rangeFromCaption);
    const [toLabel, to] = rangeBox("designTo", defaultRange.to, texts.rangeToCaption);
    const [stepLabel, step] = rangeBox("designStep", defaultRange.step, texts.rangeStepCaption);
    range.append(fromLabel, from, toLabel, to, stepLabel, step, texts.rangeUnitCaption);
    [this.from, this.to, this.step] = [from, to, step];
    range.addEventListener("input", () => this.refresh());

    this.rangeError = document.createElement("p");
    this.rangeError.className = "error";
    this.rangeError.dataset.field = "rangeError";
    this.bxProblem = document.createElement("p");
    this.bxProblem.dataset.field = "bxProblem";
    this.summary = document.createElement("p");
    this.summary.dataset.field = "designSummary";
    this.bxSummary = document.createElement("p");
    this.bxSummary.dataset.field = "bxSummary";
    const left = document.createElement("div");
    left.className = "range-side";
    left.append(range, this.rangeError, this.bxProblem, this.summary, this.bxSummary);

    const readings = document.createElement("div");
    readings.className = "bx-readings";
    readings.title = texts.bxReadingsTip;
    const readingsCaption = document.createElement("span");
    readingsCaption.textContent = texts.bxReadingsCaption;
    const readingsTable = document.createElement("table");
    readingsTable.className = "bx-table";
    const readingsHead = readingsTable.createTHead().insertRow();
    for (const c of texts.bxReadingsColumns) {
      readingsHead.append(Object.assign(document.createElement("th"), { textContent: c }));
    }
    this.readings = readingsTable.createTBody();
    this.addReadingRow();
    this.readings.addEventListener("input", () => {
      // A row to type the next reading into is always there.
      const last = this.readings.rows[this.readings.rows.length - 1];
      if ([...last.querySelectorAll("input")].some((i) => i.value.trim())) this.addReadingRow();
      this.refresh();
    });
    const readingsScroller = document.createElement("div");
    readingsScroller.className = "table-scroller";
    readingsScroller.append(readingsTable);
    readings.append(readingsCaption, readingsScroller);
    const top = document.createElement("div");
    top.className = "design-top";
    top.append(left, readings);

    const table = document.createElement("table");
    table.className = "design-table";
    const head = table.createTHead().insertRow();
    for (const c of texts.designColumns) head.append(Object.assign(document.createElement("th"), { textContent: c }));
    this.body = table.createTBody();
    this.body.addEventListener("click", (e) => {
      const row = (e.target as HTMLElement).closest("tr");
      if (row) this.select(row.dataset.thickness!);
    });
    const scroller = document.createElement("div");
    scroller.className = "table-scroller";
    scroller.append(table);
    this.chart = document.createElement("div");
    this.chart.className = "chart";
    this.chart.dataset.field = "designChart";
    this.chart.title = "单击放大";
    this.chart.tabIndex = 0;
    this.chart.setAttribute("role", "button");
    this.chart.addEventListener("click", () => this.enlargeChart());
    this.chart.addEventListener("keydown", (e) => {
      if (e.key === "Enter") this.enlargeChart();
    });
    const body = document.createElement("div");
    body.className = "design-body";
    body.append(scroller, this.chart);

    const buttons = document.createElement("div");
    buttons.className = "buttons";
    this.adopt = button(buttons, "adoptThickness", texts.adoptThicknessCaption, () => {
      const row = this.rowToAdopt();
      if (!row) return;
      if (row.bxSource === "reading" || row.bxSource === "interpolated") {
        adopt({ slabThickness: row.slabThickness, tempStressCoefficient: row.tempStressCoefficient });
        return;
      }
      adopt({ slabThickness: row.slabThickness });
      if (!row.bxAssumed) return;
      void showMessage({ boxText: row.bxRequest!, boxTitle: texts.adoptThicknessCaption }).then(() =>
        this.askForReading(row.slabThickness),
      );
    });
    this.exportTable = button(buttons, "exportTable", texts.exportTableCaption, () =>
      download(this.design.csv!, "板厚设计.csv", "text/csv;charset=utf-8"),
    );
    this.exportChart = button(buttons, "exportChart", texts.exportChartCaption, () =>
      download(new TextEncoder().encode(this.chartText), "板厚设计.svg", "image/svg+xml"),
    );
    section.append(top, body, buttons);
    this.element = section;
  }

  refresh(): void {
    const design = this.engine.design(
      this.currentInput(),
      this.from.value,
      this.to.value,
      this.step.value,
      this.readBxReadings(),
    );
    this.design = design;
    const valid = !design.rangeError && !design.bxError;
    this.rangeError.textContent = design.rangeError ?? "";
    if (design.bxError) {
      this.bxProblem.textContent = design.bxError;
      this.bxProblem.className = "error";
    }
    this.chart.hidden = !valid;
    if (!valid) {
      this.body.replaceChildren();
      this.summary.textContent = this.bxSummary.textContent = "";
      this.updateButtons();
      return;
    }
    const rows = design.rows!;
    this.summary.textContent = design.summary!;
    this.bxSummary.textContent = design.bxAssumption! + design.bxCheckRequest!;
    this.bxSummary.className = rows.some((r) => r.bxAssumed) ? "assumed" : "";
    this.fillTable();
    if (design.chart !== this.chartText) {
      this.chartText = design.chart!;
      const svg = new DOMParser().parseFromString(this.chartText, "image/svg+xml").documentElement;
      this.chart.replaceChildren(document.importNode(svg, true));
    }
    this.updateButtons();
  }

  // Beside the table the chart is a preview; its text is legible only at
  // about its own size, which the dialog gives it over the page.
  private enlargeChart(): void {
    if (!this.chartText) return;
    const dialog = document.createElement("dialog");
    dialog.className = "chart-view";
    dialog.dataset.title = "板厚设计图";
    const svg = new DOMParser().parseFromString(this.chartText, "image/svg+xml").documentElement;
    const close = Object.assign(document.createElement("button"), { type: "button", textContent: "关闭" });
    close.addEventListener("click", () => dialog.close());
    dialog.append(document.importNode(svg, true), close);
    dialog.addEventListener("click", (e) => {
      if (e.target === dialog) dialog.close();
    });
    dialog.addEventListener("close", () => {
      dialog.remove();
      this.chart.focus();
    });
    document.body.append(dialog);
    dialog.showModal();
    close.focus();
  }

  // The range and readings of the design shown, for the complete report.
  shownRange(): ReportRange | null {
    if (!this.design.rows) return null;
    return { from: this.from.value, to: this.to.value, step: this.step.value, bx: this.readBxReadings() };
  }

  // The complete rows of the readings table; a row with one cell filled is
  // left out and named.
  private readBxReadings(): BxReading[] {
    const readings: BxReading[] = [];
    const unfinished: number[] = [];
    [...this.readings.rows].forEach((tr, i) => {
      const [h, bx] = [...tr.querySelectorAll("input")].map((input) => input.value.trim());
      if (!h && !bx) return;
      if (!h || !bx) unfinished.push(i + 1);
      else readings.push({ slabThickness: h, tempStressCoefficient: bx });
    });
    this.bxProblem.className = "assumed";
    this.bxProblem.textContent = unfinished.length ? this.engine.unfinishedBxReadings(unfinished) : "";
    return readings;
  }

  private addReadingRow(): HTMLInputElement {
    const tr = this.readings.insertRow();
    const n = this.readings.rows.length;
    const inputs = ["bxThickness", "bxValue"].map((name, c) => {
      const input = Object.assign(document.createElement("input"), { type: "text", name, autocomplete: "off" });
      input.setAttribute("aria-label", `Bx 读数第 ${n} 行 ${this.engine.texts.bxReadingsColumns[c]}`);
      tr.insertCell().append(input);
      return input;
    });
    return inputs[1];
  }

  // A row of the readings table for `thickness`, its Bx cell open for typing.
  private askForReading(thickness: string): void {
    const last = this.readings.rows[this.readings.rows.length - 1];
    const [h, bx] = last.querySelectorAll("input");
    h.value = thickness;
    this.addReadingRow();
    bx.focus();
  }

  private rowToAdopt(): DesignRow | null {
    const rows = this.design.rows ?? [];
    const selected = rows.find((r) => r.slabThickness === this.selected);
    if (selected) return selected;
    const thinnest = this.design.thinnestAdequate ?? null;
    return thinnest !== null ? rows[thinnest] : null;
  }

  private fillTable(): void {
    const rows = this.design.rows!;
    const texts = this.engine.texts;
    const thinnest = this.design.thinnestAdequate ?? null;
    while (this.body.rows.length > rows.length) this.body.deleteRow(-1);
    while (this.body.rows.length < rows.length) {
      const tr = this.body.insertRow();
      for (let i = 0; i < texts.designColumns.length; ++i) tr.insertCell();
    }
    rows.forEach((row, i) => {
      const tr = this.body.rows[i];
      const cells = row.error
        ? [row.slabThickness, "", row.tempStressCoefficient, "", "", "", "", texts.failedRowVerdict]
        : [
            row.slabThickness,
            row.lOverR!,
            row.tempStressCoefficient,
            row.sigmaPr!,
            row.sigmaTr!,
            row.combinedStress!,
            row.fr!,
            row.verdict!,
          ];
      let className = row.error ? "failed" : row.outsideMethod ? "outside" : row.thicknessAdequate ? "adequate" : "";
      let tip = row.error ?? (row.outsideMethod ? texts.outsideMethodRowTip : "");
      if (i === thinnest) {
        cells[verdictColumn] = row.thinnestVerdict!;
        className = "thinnest";
        tip = texts.thinnestRowTip;
      }
      const rowBxTip = row.bxTip;
      // A mark cut short by the column's width reads in full over it.
      if (!row.error && row.bxAssumed) tip += (tip ? "\n" : "") + rowBxTip;
      tr.dataset.thickness = row.slabThickness;
      tr.className = className + (row.slabThickness === this.selected ? " selected" : "");
      tr.title = tip;
      cells.forEach((text, c) => {
        const cell = tr.cells[c];
        if (cell.textContent !== text) cell.textContent = text;
        const cellTip = c === lOverRColumn && !row.error ? row.lOverRTip! : c === bxColumn ? rowBxTip : "";
        if (cell.title !== cellTip) {
          // An empty title would hide the row's own tip.
          if (cellTip) cell.title = cellTip;
          else cell.removeAttribute("title");
        }
      });
      tr.cells[bxColumn].classList.toggle("assumed", row.bxAssumed);
    });
  }

  private select(thickness: string): void {
    this.selected = thickness;
    for (const tr of this.body.rows) tr.classList.toggle("selected", tr.dataset.thickness === thickness);
    this.updateButtons();
  }

  private updateButtons(): void {
    const rows = this.design.rows ?? [];
    this.adopt.disabled = !this.rowToAdopt();
    this.exportTable.disabled = this.exportChart.disabled = !rows.length;
  }
}
