// The thickness design beside the form: the range with the Bx readings
// beside it, the table with the thinnest adequate thickness marked and the Bx
// each row used, the chart, and the buttons that adopt a row or export the
// table and the chart.
import type { BxReadingText, ChartSize, DesignInput, DesignRangeTexts, DesignView as DesignViewModel, Engine, ReportRequest } from "./engine";
import { downloadWithMessage, showMessage } from "./files";
import type { WorkPart } from "./workStore";
import { button, group, setAttribute, setText, watchBoxSize } from "./dom";
import { paintChart } from "./chartPainter";

const lOverRColumn = 1;
const bxColumn = 2;

// A box of the design's range with its caption, as both editions' views show it.
export function rangeBox(name: string, value: string, label: string, maxLength: number): [HTMLLabelElement, HTMLInputElement] {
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
  box.maxLength = maxLength;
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
  private design: DesignViewModel | null = null;
  private selected = "";
  // The rows the table shows, as JSON, and the selection they show.
  private shownRows: string[] = [];
  private shownSelection = "";
  private chartPicture: SVGSVGElement | null = null;
  // The chart's box as last laid out, which the chart is laid out for: kept
  // from the resize observer, so that a keystroke reads no layout. Until the
  // first layout, a box of about the size the page gives it.
  private chartSize: ChartSize = { width: 640, height: 360 };
  // Whether the observer has reported the chart's box yet.
  private chartBoxSeen = false;
  // Told when the range or a reading is typed, for the work kept.
  onChange: () => void = () => {};

  // The range and the readings as typed, as part of the work kept.
  readonly work: WorkPart<{ range: DesignRangeTexts; readings: BxReadingText[] }> = {
    save: () => ({ range: this.range(), readings: this.readingRows() }),
    restore: ({ range, readings }) => {
      [this.from.value, this.to.value, this.step.value] = [range.from, range.to, range.step];
      this.readings.replaceChildren();
      for (const reading of readings) {
        const [h, bx] = this.addReadingRow().closest("tr")!.querySelectorAll("input");
        [h.value, bx.value] = [reading.slabThickness, reading.tempStressCoefficient];
      }
      if (!this.readings.rows.length) this.addReadingRow();
      this.refresh();
    },
  };

  constructor(
    private readonly engine: Engine,
    private readonly currentInput: () => DesignInput,
    adopt: (input: DesignInput) => void,
    named: (what: string) => string,
  ) {
    const { texts, lists, defaultRange } = engine;
    const section = group("design-view", texts.designViewTitle);
    const range = document.createElement("div");
    range.className = "range";
    const [fromLabel, from] = rangeBox("designFrom", defaultRange.from, texts.rangeFromCaption, engine.fieldLengthLimit);
    const [toLabel, to] = rangeBox("designTo", defaultRange.to, texts.rangeToCaption, engine.fieldLengthLimit);
    const [stepLabel, step] = rangeBox("designStep", defaultRange.step, texts.rangeStepCaption, engine.fieldLengthLimit);
    range.append(fromLabel, from, toLabel, to, stepLabel, step, texts.rangeUnitCaption);
    [this.from, this.to, this.step] = [from, to, step];
    range.addEventListener("input", () => {
      this.refresh();
      this.onChange();
    });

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
    for (const c of lists.bxReadingsColumns) {
      readingsHead.append(Object.assign(document.createElement("th"), { textContent: c }));
    }
    this.readings = readingsTable.createTBody();
    this.addReadingRow();
    this.readings.addEventListener("input", () => {
      // A row to type the next reading into is always there.
      const last = this.readings.rows[this.readings.rows.length - 1];
      if ([...last.querySelectorAll("input")].some((i) => i.value.trim())) this.addReadingRow();
      this.refresh();
      this.onChange();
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
    for (const c of lists.designColumns) head.append(Object.assign(document.createElement("th"), { textContent: c }));
    this.body = table.createTBody();
    this.body.addEventListener("click", (e) => {
      const row = (e.target as HTMLElement).closest("tr");
      if (row) this.select(row.dataset.thickness!);
    });
    // The arrow keys move the selection, as in the window's table; the row
    // selected is the one the focus is on.
    this.body.addEventListener("keydown", (e) => {
      const rows = this.body.rows;
      const at = [...rows].findIndex((tr) => tr.dataset.thickness === this.selected);
      const to = { ArrowDown: at + 1, ArrowUp: at - 1, Home: 0, End: rows.length - 1 }[e.key];
      if (to === undefined || !rows.length) return;
      e.preventDefault();
      const row = rows[Math.max(0, Math.min(rows.length - 1, at < 0 ? 0 : to))];
      this.select(row.dataset.thickness!);
      row.focus();
      row.scrollIntoView({ block: "nearest" });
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
      if (e.key !== "Enter" && e.key !== " ") return;
      e.preventDefault();
      this.enlargeChart();
    });
    // Laid out again for its box whenever the box changes. The chart painted
    // before its box was known is not laid out until then: the browser would
    // lay its text out for the guessed size only to do it again at once.
    watchBoxSize(this.chart, (width, height) => {
      this.chartBoxSeen = true;
      this.chartPicture?.removeAttribute("display");
      if (width === this.chartSize.width && height === this.chartSize.height) return;
      this.chartSize = { width, height };
      this.refresh();
    });
    const body = document.createElement("div");
    body.className = "design-body";
    body.append(scroller, this.chart);

    const buttons = document.createElement("div");
    buttons.className = "buttons";
    this.adopt = button(buttons, "adoptThickness", texts.adoptThicknessCaption, () => {
      const adoption = this.design?.adoption;
      if (!adoption) return;
      const { slabThickness, tempStressCoefficient, readingRequest } = adoption;
      adopt(tempStressCoefficient === undefined ? { slabThickness } : { slabThickness, tempStressCoefficient });
      if (!readingRequest) return;
      void showMessage(readingRequest).then(() => this.askForReading(slabThickness));
    });
    this.exportTable = button(buttons, "exportTable", texts.exportTableCaption, () =>
      downloadWithMessage(this.engine.designCsv(...this.asked()), named("板厚设计.csv"), "text/csv;charset=utf-8", texts.exportTableCaption.replace("…", "")),
    );
    this.exportChart = button(buttons, "exportChart", texts.exportChartCaption, () =>
      downloadWithMessage(
        new TextEncoder().encode(this.engine.designChart(...this.asked())),
        named("板厚设计.svg"),
        "image/svg+xml",
        texts.exportChartCaption.replace("…", ""),
      ),
    );
    section.append(top, body, buttons);
    this.element = section;
  }

  refresh(): void {
    const { view: design, chart } = this.engine.design(...this.asked(), this.selected, this.chartSize);
    this.design = design;
    setText(this.rangeError, design.rangeError);
    setText(this.bxProblem, design.bxProblem);
    setAttribute(this.bxProblem, "class", design.bxProblemState);
    if (this.chart.hidden !== !design.shown) this.chart.hidden = !design.shown;
    setText(this.summary, design.summary);
    setText(this.bxSummary, design.bxSummary);
    setAttribute(this.bxSummary, "class", design.bxSummaryAssumed ? "assumed" : "");
    this.fillTable();
    if (chart) {
      const painted = paintChart(chart, this.chartPicture ?? undefined);
      if (!this.chartPicture) {
        if (!this.chartBoxSeen) painted.setAttribute("display", "none");
        this.chart.append((this.chartPicture = painted));
      }
    }
    this.updateButtons();
  }

  // The design as asked for: the inputs, the range and the readings table as typed.
  private asked(): [DesignInput, DesignRangeTexts, BxReadingText[]] {
    return [this.currentInput(), this.range(), this.readingRows()];
  }

  private range(): DesignRangeTexts {
    return { from: this.from.value, to: this.to.value, step: this.step.value };
  }

  // Beside the table the chart is a preview; its text is legible only at
  // about its own size, which the dialog gives it over the page. It stays
  // until Esc or 关闭: a stray click beside it does not close it.
  private enlargeChart(): void {
    if (!this.design?.shown) return;
    const dialog = document.createElement("dialog");
    dialog.className = "chart-view";
    dialog.dataset.title = "板厚设计图";
    const svg = new DOMParser().parseFromString(this.engine.designChart(...this.asked()), "image/svg+xml").documentElement;
    const close = Object.assign(document.createElement("button"), { type: "button", textContent: "关闭" });
    close.addEventListener("click", () => dialog.close());
    dialog.append(document.importNode(svg, true), close);
    dialog.addEventListener("close", () => {
      dialog.remove();
      this.chart.focus();
    });
    document.body.append(dialog);
    dialog.showModal();
    close.focus();
  }

  // The range and readings of the design shown, for the complete report.
  shownRange(): Pick<ReportRequest, "range" | "bxReadings"> {
    if (!this.design?.shown) return { bxReadings: [] };
    return { range: this.range(), bxReadings: this.readingRows() };
  }

  // The range and readings as typed, with the row to type the next reading
  // into after them: a project's alternative loaded.
  setRangeAndReadings(range: DesignRangeTexts, readings: BxReadingText[]): void {
    [this.from.value, this.to.value, this.step.value] = [range.from, range.to, range.step];
    this.readings.replaceChildren();
    for (const { slabThickness, tempStressCoefficient } of readings) {
      if (!slabThickness && !tempStressCoefficient) continue;
      this.addReadingRow();
      const [h, bx] = this.readings.rows[this.readings.rows.length - 1].querySelectorAll("input");
      [h.value, bx.value] = [slabThickness, tempStressCoefficient];
    }
    this.addReadingRow();
    this.selected = "";
    this.refresh();
  }

  // The range and the readings table's rows as typed, whether or not a design is shown.
  typed(): { range: DesignRangeTexts; bxReadings: BxReadingText[] } {
    return { range: this.range(), bxReadings: this.readingRows().filter((r) => r.slabThickness || r.tempStressCoefficient) };
  }

  // The readings table's rows as typed.
  private readingRows(): BxReadingText[] {
    return [...this.readings.rows].map((tr) => {
      const [h, bx] = [...tr.querySelectorAll("input")].map((input) => input.value);
      return { slabThickness: h, tempStressCoefficient: bx };
    });
  }

  private addReadingRow(): HTMLInputElement {
    const tr = this.readings.insertRow();
    const n = this.readings.rows.length;
    const inputs = ["bxThickness", "bxValue"].map((name, c) => {
      const input = Object.assign(document.createElement("input"), {
        type: "text",
        name,
        autocomplete: "off",
        maxLength: this.engine.fieldLengthLimit,
      });
      input.setAttribute("aria-label", `Bx 读数第 ${n} 行 ${this.engine.lists.bxReadingsColumns[c]}`);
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

  private fillTable(): void {
    const rows = this.design!.rows;
    const columns = this.engine.lists.designColumns.length;
    while (this.body.rows.length > rows.length) this.body.deleteRow(-1);
    while (this.body.rows.length < rows.length) {
      const tr = this.body.insertRow();
      for (let i = 0; i < columns; ++i) tr.insertCell();
    }
    const selectedShown = rows.some((row) => row.cells[0] === this.selected);
    const before = this.shownRows;
    this.shownRows = rows.map((row) => JSON.stringify(row));
    rows.forEach((row, i) => {
      const tr = this.body.rows[i];
      const thickness = row.cells[0];
      // A row shown as it was, with the selection where it was, is left alone:
      // most keystrokes change a row or two of the table.
      if (before[i] === this.shownRows[i] && this.shownSelection === `${selectedShown} ${this.selected}`) return;
      setAttribute(tr, "data-thickness", thickness);
      setAttribute(tr, "class", row.state + (thickness === this.selected ? " selected" : ""));
      // One row in the tab order: the one selected, else the first.
      const focusable = selectedShown ? thickness === this.selected : i === 0;
      setAttribute(tr, "tabindex", focusable ? "0" : "-1");
      setAttribute(tr, "aria-selected", String(thickness === this.selected));
      setAttribute(tr, "title", row.tip);
      row.cells.forEach((text, c) => {
        const cell = tr.cells[c];
        setText(cell, text);
        const cellTip = c === lOverRColumn ? row.lOverRTip : c === bxColumn ? row.bxTip : "";
        if (cell.title !== cellTip) {
          // An empty title would hide the row's own tip.
          if (cellTip) cell.title = cellTip;
          else cell.removeAttribute("title");
        }
      });
      if (tr.cells[bxColumn].classList.contains("assumed") !== row.bxAssumed) tr.cells[bxColumn].classList.toggle("assumed", row.bxAssumed);
    });
    this.shownSelection = `${selectedShown} ${this.selected}`;
  }

  // What 采用此厚度 takes follows the selection: the design is asked again.
  private select(thickness: string): void {
    this.selected = thickness;
    this.refresh();
  }

  // Written only when they change: a disabled button set disabled again is an
  // attribute written, which the browser handles as a change.
  private updateButtons(): void {
    const enable = (button: HTMLButtonElement, enabled: boolean) => {
      if (button.disabled === enabled) button.disabled = !enabled;
    };
    enable(this.adopt, !!this.design?.adoption);
    const rows = !!this.design?.rows.length;
    enable(this.exportTable, rows);
    enable(this.exportChart, rows);
  }
}
