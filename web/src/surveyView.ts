// The traffic survey: axle groups typed or read from a CSV table, each with
// its δi and standard axles, and Ns, which 采用 puts into the form.
import type { AxleGroupText, Engine, RearAxleSpacing } from "./engine";
import { pickFile, saveFile, showMessage } from "./files";
import { button, group } from "./dom";
import { askSpacing, pickVehicle } from "./vehiclePicker";

const textColumns: (keyof AxleGroupText)[] = ["vehicle", "axleType", "load", "dailyCount"];

export class SurveyView {
  readonly element: HTMLElement;
  private readonly body: HTMLTableSectionElement;
  private readonly total: HTMLElement;
  private readonly adopt: HTMLButtonElement;
  private readonly encoding: HTMLSelectElement;
  private current: HTMLTableRowElement | null = null;
  private initialAxleLoads: string | null = null;
  private adopted: AxleGroupText[] | null = null;

  constructor(
    private readonly engine: Engine,
    adoptAxleLoads: (value: string) => void,
  ) {
    const texts = engine.texts;
    const section = group("survey-view", texts.surveyViewTitle);
    const note = document.createElement("p");
    note.className = "note";
    note.textContent = texts.surveyNote;
    const table = document.createElement("table");
    table.className = "survey-table";
    const head = table.createTHead().insertRow();
    for (const c of [...engine.surveyColumns, texts.surveyDeltaCaption, texts.surveyStandardAxlesCaption]) {
      head.append(Object.assign(document.createElement("th"), { textContent: c }));
    }
    this.body = table.createTBody();
    this.body.addEventListener("input", () => this.convert());
    this.body.addEventListener("focusin", (e) => (this.current = (e.target as HTMLElement).closest("tr")));
    const scroller = document.createElement("div");
    scroller.className = "table-scroller";
    scroller.append(table);
    this.total = document.createElement("p");
    this.total.dataset.field = "Ns";

    const buttons = document.createElement("div");
    buttons.className = "buttons";
    button(buttons, "addAxleRow", texts.addAxleRowCaption, () => {
      this.addRow(engine.newSurveyRow());
      this.convert();
    });
    button(buttons, "addVehicleRows", texts.addVehicleRowsCaption, async () => {
      const rows = await pickVehicle(engine);
      if (!rows) return;
      for (const row of rows) this.addRow(row);
      this.convert();
    });
    button(buttons, "removeAxleRow", texts.removeAxleRowCaption, () => {
      this.current?.remove();
      this.current = null;
      this.convert();
    });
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
    });
    section.append(note, scroller, this.total, buttons);
    this.element = section;
    this.convert();
  }

  rows(): AxleGroupText[] {
    return [...this.body.rows].map((tr) => {
      const cell = (key: keyof AxleGroupText) =>
        (tr.querySelector(`[name="${key}"]`) as HTMLInputElement | HTMLSelectElement).value;
      return { vehicle: cell("vehicle"), axleType: cell("axleType"), load: cell("load"), dailyCount: cell("dailyCount") };
    });
  }

  private addRow(row: AxleGroupText): void {
    const tr = this.body.insertRow();
    for (const key of textColumns) {
      let input: HTMLInputElement | HTMLSelectElement;
      if (key === "axleType") {
        input = document.createElement("select");
        const select = input;
        for (const type of this.engine.axleTypes) select.add(new Option(type, type));
        // A file may name a type by its short name; keep what it says.
        if (!this.engine.axleTypes.includes(row.axleType)) select.add(new Option(row.axleType, row.axleType));
      } else {
        input = document.createElement("input");
        input.type = "text";
        input.autocomplete = "off";
      }
      input.name = key;
      input.value = row[key];
      input.setAttribute("aria-label", this.engine.surveyColumns[textColumns.indexOf(key)]);
      tr.insertCell().append(input);
    }
    tr.insertCell().className = "number";
    tr.insertCell().className = "number";
  }

  // The rows behind the Ns last adopted, for the complete report.
  adoptedRows(): AxleGroupText[] | undefined {
    return this.adopted ?? undefined;
  }

  private convert(): void {
    const view = this.engine.convertSurvey(this.rows());
    [...this.body.rows].forEach((tr, i) => {
      const shown = view.rows[i];
      tr.cells[4].textContent = shown.delta;
      tr.cells[4].title = shown.deltaTip;
      tr.cells[5].textContent = shown.standardAxles;
      tr.cells[5].title = shown.standardAxlesTip;
      for (const input of tr.querySelectorAll<HTMLElement>("[name]")) {
        input.classList.remove("bad");
        input.title = "";
      }
    });
    for (const fault of view.faults) {
      const input = this.body.rows[fault.row].querySelector<HTMLElement>(`[name="${fault.column}"]`)!;
      input.classList.add("bad");
      input.title = input.title ? `${input.title}\n${fault.message}` : fault.message;
    }
    this.initialAxleLoads = view.initialAxleLoads ?? null;
    this.total.textContent = view.total;
    this.adopt.disabled = !this.initialAxleLoads;
  }

  private async open(): Promise<void> {
    const file = await pickFile(".csv");
    if (!file) return;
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
    this.body.replaceChildren();
    for (const row of table.rows!) this.addRow(row);
    this.convert();
  }

  private async save(): Promise<void> {
    const gbk = this.encoding.value === "gbk";
    const bytes = this.engine.writeSurvey(this.rows(), gbk);
    if (!bytes) {
      const boxTitle = this.engine.texts.saveSurveyTitle;
      await showMessage({ boxText: "表中有 GBK 不能表示的字符", boxTitle });
      return;
    }
    await saveFile({
      bytes,
      suggestedName: "轴载换算表.csv",
      description: "轴载换算表",
      extension: ".csv",
      type: "text/csv",
    });
  }
}
