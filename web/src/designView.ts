// The thickness design beside the form: the range, the table with the
// thinnest adequate thickness marked, the chart, and the buttons that adopt
// a row or export the table and the chart.
import type { Design, DesignInput, Engine } from "./engine";
import { download } from "./files";
import { button, group } from "./dom";

const columns = ["板块厚度 h (m)", "σpr (MPa)", "σtr (MPa)", "γr(σpr+σtr) (MPa)", "fr (MPa)", "结论"];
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
    adoptThickness: (thickness: string) => void,
  ) {
    const section = group("design-view", "板厚设计");
    const range = document.createElement("div");
    range.className = "range";
    const [fromLabel, from] = rangeBox("designFrom", defaultRange.from, "板块厚度 自");
    const [toLabel, to] = rangeBox("designTo", defaultRange.to, "m 至");
    const [stepLabel, step] = rangeBox("designStep", defaultRange.step, "m，步长");
    range.append(fromLabel, from, toLabel, to, stepLabel, step, "m");
    [this.from, this.to, this.step] = [from, to, step];
    range.addEventListener("input", () => this.refresh());

    this.rangeError = document.createElement("p");
    this.rangeError.className = "error";
    this.rangeError.dataset.field = "rangeError";
    this.summary = document.createElement("p");
    this.summary.dataset.field = "designSummary";

    const table = document.createElement("table");
    table.className = "design-table";
    const head = table.createTHead().insertRow();
    for (const c of columns) head.append(Object.assign(document.createElement("th"), { textContent: c }));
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
    const body = document.createElement("div");
    body.className = "design-body";
    body.append(scroller, this.chart);

    const buttons = document.createElement("div");
    buttons.className = "buttons";
    this.adopt = button(buttons, "adoptThickness", "采用此厚度", () => {
      if (this.selected) adoptThickness(this.selected);
    });
    this.exportTable = button(buttons, "exportTable", "导出表格…", () =>
      download(this.design.csv!, "板厚设计.csv", "text/csv;charset=utf-8"),
    );
    this.exportChart = button(buttons, "exportChart", "导出图…", () =>
      download(new TextEncoder().encode(this.chartText), "板厚设计.svg", "image/svg+xml"),
    );
    section.append(range, this.rangeError, this.summary, body, buttons);
    this.element = section;
  }

  refresh(): void {
    const design = this.engine.design(this.currentInput(), this.from.value, this.to.value, this.step.value);
    this.design = design;
    const valid = !design.rangeError;
    this.rangeError.textContent = design.rangeError ?? "";
    this.chart.hidden = !valid;
    if (!valid) {
      this.body.replaceChildren();
      this.summary.textContent = "";
      this.updateButtons();
      return;
    }
    const rows = design.rows!;
    const thinnest = design.thinnestAdequate ?? null;
    this.summary.textContent =
      thinnest !== null
        ? `最薄的满足要求的板块厚度 h = ${rows[thinnest].slabThickness} m`
        : `板块厚度 ${rows[0].slabThickness} m 至 ${rows[rows.length - 1].slabThickness} m 范围内没有满足要求的厚度`;
    this.fillTable();
    if (design.chart !== this.chartText) {
      this.chartText = design.chart!;
      const svg = new DOMParser().parseFromString(this.chartText, "image/svg+xml").documentElement;
      this.chart.replaceChildren(document.importNode(svg, true));
    }
    this.updateButtons();
  }

  private fillTable(): void {
    const rows = this.design.rows!;
    const thinnest = this.design.thinnestAdequate ?? null;
    while (this.body.rows.length > rows.length) this.body.deleteRow(-1);
    while (this.body.rows.length < rows.length) {
      const tr = this.body.insertRow();
      for (let i = 0; i < columns.length; ++i) tr.insertCell();
    }
    rows.forEach((row, i) => {
      const tr = this.body.rows[i];
      const cells = row.error
        ? [row.slabThickness, "", "", "", "", "计算失败"]
        : [row.slabThickness, row.sigmaPr!, row.sigmaTr!, row.combinedStress!, row.fr!, row.verdict!];
      let className = row.error ? "failed" : row.outsideMethod ? "outside" : row.thicknessAdequate ? "adequate" : "";
      let tip = row.error
        ? `计算失败：${row.error}`
        : row.outsideMethod
          ? "此厚度的计算结果超出设计方法的适用范围，结论不可信"
          : "";
      if (i === thinnest) {
        cells[5] = "满足（最薄）";
        className = "thinnest";
        tip = "最薄的满足要求的板块厚度";
      }
      tr.dataset.thickness = row.slabThickness;
      tr.className = className + (row.slabThickness === this.selected ? " selected" : "");
      tr.title = tip;
      cells.forEach((text, c) => {
        if (tr.cells[c].textContent !== text) tr.cells[c].textContent = text;
      });
    });
  }

  private select(thickness: string): void {
    this.selected = thickness;
    for (const tr of this.body.rows) tr.classList.toggle("selected", tr.dataset.thickness === thickness);
    this.updateButtons();
  }

  private updateButtons(): void {
    const rows = this.design.rows ?? [];
    this.adopt.disabled = !rows.some((r) => r.slabThickness === this.selected);
    this.exportTable.disabled = this.exportChart.disabled = !!this.design.rangeError;
  }
}
