// The traffic survey: axle groups typed or read from a CSV table, each with
// its δi and standard axles, and Ns, which 采用 puts into the form.
//
// A survey may hold 100,000 rows, so the table is its model: the rows' texts
// and each row's conversion, kept. An edit converts its own row again and adds
// the kept standard axles up in table order, which gives the bit-identical Ns
// of converting the whole table; a file's rows are converted in slices between
// frames. The body draws only the rows in view, between two spacer rows, in
// rows of one fixed height that it reuses as the table scrolls.
import type { AxleGroupText, Engine, RearAxleSpacing, SurveyCellFault, SurveyRowView } from "./engine";
import { pickFile, saveFile, showMessage } from "./files";
import type { WorkPart } from "./workStore";
import { button, group } from "./dom";
import { askSpacing, pickVehicle } from "./vehiclePicker";

const textColumns: (keyof AxleGroupText)[] = ["vehicle", "axleType", "load", "dailyCount"];

// What a row's own conversion gave; `faults` without the sum's.
interface RowConversion {
  shown: SurveyRowView;
  faults: SurveyCellFault[];
  standardAxles?: number;
}

// Rows drawn beyond the visible ones on each side, so that a scroll of a few
// rows shows rows already drawn.
const overscan = 8;
// The longest a slice of a file's conversion keeps the page from answering.
const sliceMs = 20;

const nextTask = () => new Promise<void>((resolve) => setTimeout(resolve));

export class SurveyView {
  readonly element: HTMLElement;
  private readonly scroller: HTMLElement;
  private readonly table: HTMLTableElement;
  private readonly body: HTMLTableSectionElement;
  private readonly before: HTMLTableRowElement;
  private readonly after: HTMLTableRowElement;
  private readonly total: HTMLElement;
  private readonly adopt: HTMLButtonElement;
  private readonly encoding: HTMLSelectElement;
  private data: AxleGroupText[] = [];
  private converted: RowConversion[] = [];
  // The rows of a file being read, and its reading, which an added or
  // removed row waits for.
  private rowsComing = 0;
  private reading: Promise<void> = Promise.resolve();
  private faultCount = 0;
  // The fault of a sum beyond a double, from converting the whole table.
  private sumFault: SurveyCellFault | null = null;
  // Bumped by each file opened, so that a slower conversion of the last one stops.
  private generation = 0;
  private drawn: HTMLTableRowElement[] = [];
  private rowHeight = 0;
  private drawQueued = false;
  private current: number | null = null;
  private initialAxleLoads: string | null = null;
  private adopted: AxleGroupText[] | null = null;
  // Told when the rows or the survey adopted change, for the work kept.
  onChange: () => void = () => {};

  // The rows as typed and the survey behind the Ns adopted, as part of the work kept.
  readonly work: WorkPart<{ rows: AxleGroupText[]; adopted: AxleGroupText[] | null }> = {
    save: () => ({ rows: this.data.length < this.rowsComing ? [] : this.data, adopted: this.adopted }),
    restore: ({ rows, adopted }) => {
      ++this.generation;
      this.data = rows.map((row) => ({ ...row }));
      this.converted = [];
      this.faultCount = 0;
      this.rowsComing = 0;
      this.convertRows(0, this.data.length);
      this.adopted = adopted;
      this.settle();
      this.queueDraw();
    },
  };

  constructor(
    private readonly engine: Engine,
    adoptAxleLoads: (value: string) => void,
    private readonly named: (what: string) => string,
  ) {
    const texts = engine.texts;
    const section = group("survey-view", texts.surveyViewTitle);
    const note = document.createElement("p");
    note.className = "note";
    note.textContent = texts.surveyNote;
    const table = document.createElement("table");
    table.className = "survey-table";
    this.table = table;
    const head = table.createTHead().insertRow();
    for (const c of [...engine.surveyColumns, texts.surveyDeltaCaption, texts.surveyStandardAxlesCaption]) {
      head.append(Object.assign(document.createElement("th"), { textContent: c }));
    }
    this.body = table.createTBody();
    this.before = this.spacer();
    this.after = this.spacer();
    this.body.append(this.before, this.after);
    this.body.addEventListener("input", (e) => this.edited(e.target as HTMLInputElement | HTMLSelectElement));
    this.body.addEventListener("focusin", (e) => {
      const row = (e.target as HTMLElement).closest<HTMLElement>("tr[data-row]");
      if (row) this.current = Number(row.dataset.row);
    });
    this.scroller = document.createElement("div");
    this.scroller.className = "table-scroller";
    this.scroller.append(table);
    this.scroller.addEventListener("scroll", () => this.queueDraw(), { passive: true });
    new ResizeObserver(() => this.queueDraw()).observe(this.scroller);
    this.total = document.createElement("p");
    this.total.dataset.field = "Ns";

    const buttons = document.createElement("div");
    buttons.className = "buttons";
    button(buttons, "addAxleRow", texts.addAxleRowCaption, async () => {
      await this.append([engine.newSurveyRow()]);
      this.focusRow(this.data.length - 1);
    });
    button(buttons, "addVehicleRows", texts.addVehicleRowsCaption, async () => {
      const rows = await pickVehicle(engine);
      if (rows) this.append(rows);
    });
    button(buttons, "removeAxleRow", texts.removeAxleRowCaption, () => this.removeCurrent());
    button(buttons, "openAxleTable", texts.openSurveyCaption, () => this.open());
    button(buttons, "saveAxleTable", texts.saveSurveyCaption, () => this.save());
    this.encoding = document.createElement("select");
    this.encoding.name = "axleTableEncoding";
    this.encoding.add(new Option("UTF-8", "utf-8"));
    this.encoding.add(new Option("GBK", "gbk"));
    buttons.append(this.encoding);
    this.adopt = button(buttons, "adoptAxleLoads", texts.adoptAxleLoadsCaption, () => {
      if (!this.initialAxleLoads) return;
      this.adopted = this.rows();
      adoptAxleLoads(this.initialAxleLoads);
      this.onChange();
    });
    section.append(note, this.scroller, this.total, buttons);
    this.element = section;
    this.settle();
  }

  rows(): AxleGroupText[] {
    return this.data.map((row) => ({ ...row }));
  }

  // The rows behind the Ns last adopted, for the complete report.
  adoptedRows(): AxleGroupText[] | undefined {
    return this.adopted ?? undefined;
  }

  // A project's survey: its rows, and whether the form's Ns was adopted from them.
  setRows(rows: AxleGroupText[], adopted: boolean): void {
    ++this.generation;
    this.rowsComing = 0;
    this.data = rows.map((row) => ({ ...row }));
    this.converted = [];
    this.faultCount = 0;
    this.current = null;
    this.convertRows(0, this.data.length);
    this.adopted = adopted ? this.rows() : null;
    this.settle();
    this.queueDraw();
  }

  private spacer(): HTMLTableRowElement {
    const tr = document.createElement("tr");
    tr.className = "spacer";
    tr.setAttribute("aria-hidden", "true");
    tr.insertCell().colSpan = textColumns.length + 2;
    return tr;
  }

  // Converts rows `from`..`to` on their own, and counts their bad cells.
  private convertRows(from: number, to: number): void {
    const results = this.engine.convertSurveyRows(this.data.slice(from, to));
    results.forEach((result, i) => {
      this.faultCount += result.faults.length - (this.converted[from + i]?.faults.length ?? 0);
      this.converted[from + i] = result;
    });
  }

  private edited(input: HTMLInputElement | HTMLSelectElement): void {
    const tr = input.closest<HTMLElement>("tr[data-row]");
    const row = Number(tr?.dataset.row);
    // A row removed, until the next frame draws the table again.
    if (!tr || !(row < this.data.length)) return;
    this.data[row][input.name as keyof AxleGroupText] = input.value;
    this.convertRows(row, row + 1);
    this.settle();
    this.paint(tr as HTMLTableRowElement, row);
  }

  private async append(rows: AxleGroupText[]): Promise<void> {
    await this.fileRead();
    const from = this.data.length;
    this.data.push(...rows);
    this.convertRows(from, this.data.length);
    this.settle();
    this.queueDraw();
  }

  private async removeCurrent(): Promise<void> {
    const row = this.current;
    this.current = null;
    await this.fileRead();
    if (row === null || row >= this.data.length) return;
    this.faultCount -= this.converted[row]?.faults.length ?? 0;
    this.data.splice(row, 1);
    this.converted.splice(row, 1);
    this.settle();
    this.queueDraw();
  }

  // Once no file's rows are still coming.
  private async fileRead(): Promise<void> {
    while (this.data.length < this.rowsComing) await this.reading;
  }

  private replace(rowCount: number): Promise<void> {
    this.reading = this.read(rowCount);
    return this.reading;
  }

  // The rows of the file just read, taken from the module in slices between
  // tasks, each slice as long as the last ones' pace lets it take `sliceMs`.
  private async read(rowCount: number): Promise<void> {
    const generation = ++this.generation;
    this.data = [];
    this.converted = [];
    this.rowsComing = rowCount;
    this.faultCount = 0;
    this.current = null;
    this.scroller.scrollTop = 0;
    this.settle();
    this.queueDraw();
    let slice = 64;
    while (this.data.length < rowCount) {
      await nextTask();
      // Another file opened meanwhile took the module's rows.
      if (generation !== this.generation) return;
      const start = performance.now();
      const from = this.data.length;
      const taken = this.engine.surveyFileRows(from, from + slice);
      this.data.push(...taken.rows);
      taken.conversions.forEach((c) => (this.faultCount += c.faults.length));
      this.converted.push(...taken.conversions);
      const perRow = (performance.now() - start) / taken.rows.length;
      // The pace varies as the engine warms up: grow a slice by half at most.
      slice = Math.max(64, Math.min(Math.floor(sliceMs / perRow), Math.ceil(slice * 1.5)));
      if (this.data.length === rowCount) this.rowsComing = 0;
      this.settle();
      this.queueDraw();
    }
  }

  // The Ns line and 采用 for the rows as they stand; nothing to adopt while a
  // file's `rowCount` rows are still coming.
  private settle(): void {
    this.sumFault = null;
    if (this.data.length < this.rowsComing) {
      this.total.textContent = "";
      this.initialAxleLoads = null;
      this.adopt.disabled = true;
      this.body.setAttribute("aria-busy", "true");
      return;
    }
    this.body.removeAttribute("aria-busy");
    let Ns: number | null = null;
    if (this.faultCount === 0) {
      Ns = 0;
      for (const row of this.converted) Ns += row.standardAxles!;
    }
    let shown: { total: string; initialAxleLoads?: string };
    if (Ns !== null && !Number.isFinite(Ns)) {
      // A sum beyond a double is a fault of the row where it overflowed,
      // which the whole table's conversion names.
      const view = this.engine.convertSurvey(this.data);
      this.sumFault = view.faults[0] ?? null;
      shown = view;
      this.queueDraw();
    } else {
      shown = this.engine.surveyTotal(Ns, this.faultCount, this.data.length);
    }
    this.initialAxleLoads = shown.initialAxleLoads ?? null;
    this.total.textContent = shown.total;
    this.adopt.disabled = !this.initialAxleLoads;
    this.onChange();
  }

  private queueDraw(): void {
    if (this.drawQueued) return;
    this.drawQueued = true;
    requestAnimationFrame(() => {
      this.drawQueued = false;
      this.draw();
    });
  }

  // Draws the rows in view, reusing the rows drawn before.
  private draw(): void {
    const n = this.data.length;
    if (!this.rowHeight && this.drawn.length) this.rowHeight = this.drawn[0].getBoundingClientRect().height;
    const height = this.rowHeight || 20;
    const top = this.scroller.scrollTop - this.body.offsetTop;
    const first = Math.min(n, Math.max(0, Math.floor(top / height) - overscan));
    const shown = Math.ceil((this.scroller.clientHeight || 600) / height) + 2 * overscan;
    const last = Math.min(n, first + shown);
    while (this.drawn.length < last - first) this.drawn.push(this.newRow());
    for (const tr of this.drawn.splice(last - first)) {
      if (tr.contains(document.activeElement)) (document.activeElement as HTMLElement).blur();
      tr.remove();
    }
    this.drawn.forEach((tr, i) => {
      const row = first + i;
      if (tr.dataset.row !== String(row) && tr.contains(document.activeElement)) {
        (document.activeElement as HTMLElement).blur();
      }
      this.paint(tr, row);
      if (!tr.isConnected) this.after.before(tr);
    });
    // As a grid whose rows are not all drawn announces them: counted from the head.
    this.table.setAttribute("aria-rowcount", String(n + 1));
    this.before.hidden = first === 0;
    this.after.hidden = last === n;
    this.before.cells[0].style.height = `${first * height}px`;
    this.after.cells[0].style.height = `${(n - last) * height}px`;
    if (!this.rowHeight && this.drawn.length) this.queueDraw();
  }

  private newRow(): HTMLTableRowElement {
    const tr = document.createElement("tr");
    for (const key of textColumns) {
      let input: HTMLInputElement | HTMLSelectElement;
      if (key === "axleType") {
        input = document.createElement("select");
        const select = input;
        for (const type of this.engine.axleTypes) select.add(new Option(type, type));
      } else {
        input = document.createElement("input");
        input.type = "text";
        input.autocomplete = "off";
        input.maxLength = this.engine.fieldLengthLimit;
      }
      input.name = key;
      input.setAttribute("aria-label", this.engine.surveyColumns[textColumns.indexOf(key)]);
      tr.insertCell().append(input);
    }
    tr.insertCell().className = "number";
    tr.insertCell().className = "number";
    return tr;
  }

  // Shows row `row` of the table in `tr`.
  private paint(tr: HTMLTableRowElement, row: number): void {
    const data = this.data[row];
    const conversion = this.converted[row];
    tr.dataset.row = String(row);
    tr.setAttribute("aria-rowindex", String(row + 2));
    const faults = conversion?.faults ?? [];
    const sumFault = this.sumFault?.row === row ? [this.sumFault] : [];
    for (const key of textColumns) {
      const input = tr.querySelector<HTMLInputElement | HTMLSelectElement>(`[name="${key}"]`)!;
      if (input instanceof HTMLSelectElement) {
        // A file may name a type by its short name; keep what it says.
        const known = this.engine.axleTypes.length;
        while (input.options.length > known) input.remove(known);
        if (!this.engine.axleTypes.includes(data.axleType)) input.add(new Option(data.axleType, data.axleType));
      }
      if (input.value !== data[key]) input.value = data[key];
      const messages = [...faults, ...sumFault].filter((f) => f.column === key).map((f) => f.message);
      input.classList.toggle("bad", messages.length > 0);
      input.title = messages.join("\n");
    }
    const shown = conversion?.shown;
    tr.cells[4].textContent = shown?.delta ?? "";
    tr.cells[4].title = shown?.deltaTip ?? "";
    tr.cells[5].textContent = shown?.standardAxles ?? "";
    tr.cells[5].title = shown?.standardAxlesTip ?? "";
  }

  // Row `row` scrolled into view and drawn, the focus in its first cell.
  private focusRow(row: number): void {
    const height = this.rowHeight || 20;
    const top = this.body.offsetTop + row * height;
    if (top < this.scroller.scrollTop || top + height > this.scroller.scrollTop + this.scroller.clientHeight) {
      this.scroller.scrollTop = top + height - this.scroller.clientHeight;
    }
    this.draw();
    this.drawn.find((tr) => tr.dataset.row === String(row))?.querySelector<HTMLElement>("[name]")?.focus();
  }

  private async open(): Promise<void> {
    const file = await pickFile(".csv");
    if (file) await this.openBytes(file.bytes);
  }

  // A survey table's bytes, picked or dropped onto the page.
  async openBytes(bytes: Uint8Array): Promise<void> {
    const file = { bytes };
    // Rows by vehicle become their models' groups; a model whose rear axles'
    // spacing is not stated is asked about once.
    const spacings: Record<string, RearAxleSpacing> = {};
    let table = this.engine.readSurvey(file.bytes, spacings);
    while (table.askSpacing) {
      for (const name of table.askSpacing) {
        const spacing = await askSpacing(this.engine, this.engine.vehicles.find((m) => m.name === name)!);
        if (!spacing) return;
        spacings[name] = spacing;
      }
      table = this.engine.readSurvey(file.bytes, spacings);
    }
    if (table.error !== undefined) {
      await showMessage({ boxText: table.error, boxTitle: this.engine.texts.openSurveyTitle });
      return;
    }
    await this.replace(table.rowCount!);
  }

  private async save(): Promise<void> {
    const gbk = this.encoding.value === "gbk";
    const bytes = this.engine.writeSurvey(this.data, gbk);
    if (!bytes) {
      const boxTitle = this.engine.texts.saveSurveyTitle;
      await showMessage({ boxText: "表中有 GBK 不能表示的字符", boxTitle });
      return;
    }
    await saveFile(
      { bytes, suggestedName: this.named("轴载换算表.csv"), description: "轴载换算表", extension: ".csv", type: "text/csv" },
      this.engine.texts.saveSurveyTitle,
    );
  }
}
