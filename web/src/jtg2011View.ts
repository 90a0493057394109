// The check by the method of JTG D40-2011, the page's second view: the form
// in the engine's groups, each coefficient's tip naming where the standard
// gives it, a box the check cannot take marked; beside it the live check with
// both limit states and the thickness design, as the window shows them.
import type { ChartSize, DesignRangeTexts, Engine, Jtg2011CheckView, Jtg2011DesignView, Jtg2011Input } from "./engine";
import { button, group, watchBoxSize } from "./dom";
import { rangeBox } from "./designView";
import { paintChart } from "./chartPainter";
import { downloadFullReport } from "./fullReport";

export class Jtg2011View {
  readonly element: HTMLElement;
  private readonly editors = new Map<string, HTMLInputElement | HTMLSelectElement>();
  private readonly tips = new Map<string, string>();
  private readonly values = new Map<string, HTMLElement>();
  private readonly verdict: HTMLElement;
  private readonly limitStates: HTMLElement;
  private readonly traffic: HTMLElement;
  private readonly error: HTMLElement;
  private readonly warnings: HTMLElement;
  private readonly range: HTMLInputElement[];
  private readonly designError: HTMLElement;
  private readonly summary: HTMLElement;
  private readonly body: HTMLTableSectionElement;
  private readonly adopt: HTMLButtonElement;
  private readonly chart: HTMLElement;
  private chartSize: ChartSize = { width: 640, height: 360 };
  private readonly saveToProject: HTMLButtonElement;
  private save: (() => void) | null = null;
  private design: Jtg2011DesignView | null = null;
  private selected = "";

  constructor(private readonly engine: Engine) {
    const { texts } = engine;
    const form = document.createElement("form");
    form.className = "jtg2011-form";
    form.addEventListener("submit", (e) => e.preventDefault());
    for (const g of engine.jtg2011Form) {
      const fieldset = document.createElement("fieldset");
      fieldset.append(Object.assign(document.createElement("legend"), { textContent: g.title }));
      for (const f of g.fields) {
        const label = document.createElement("label");
        label.append(Object.assign(document.createElement("span"), { textContent: f.caption }));
        let editor: HTMLInputElement | HTMLSelectElement;
        if (f.kind === "choice") {
          editor = document.createElement("select");
          for (const c of f.choices) editor.append(new Option(c.caption, c.value));
        } else {
          editor = Object.assign(document.createElement("input"), { type: "text", autocomplete: "off" });
          editor.maxLength = engine.fieldLengthLimit;
          if (f.kind !== "number") editor.className = "wide";
        }
        editor.name = f.key;
        editor.title = f.tip;
        label.title = f.tip;
        label.append(editor, Object.assign(document.createElement("span"), { className: "unit", textContent: f.unit }));
        fieldset.append(label);
        this.editors.set(f.key, editor);
        this.tips.set(f.key, f.tip);
      }
      form.append(fieldset);
    }
    form.addEventListener("input", () => this.refresh());
    form.addEventListener("change", () => this.refresh());

    const check = group("jtg2011-check", texts.checkViewTitle);
    const grid = document.createElement("dl");
    grid.className = "values";
    for (const key of engine.jtg2011ResultFields) {
      const item = document.createElement("div");
      const value = document.createElement("span");
      value.dataset.field = key;
      const term = document.createElement("dt");
      const dd = document.createElement("dd");
      dd.append(value, document.createElement("span"));
      item.append(term, dd);
      grid.append(item);
      this.values.set(key, value);
    }
    this.verdict = Object.assign(document.createElement("p"), { className: "verdict" });
    this.verdict.dataset.field = "thicknessAdequate";
    this.limitStates = Object.assign(document.createElement("div"), { className: "limit-states" });
    this.traffic = document.createElement("p");
    this.traffic.dataset.field = "traffic";
    this.error = Object.assign(document.createElement("p"), { className: "error" });
    this.error.dataset.field = "error";
    const warningsHeading = Object.assign(document.createElement("h3"), { textContent: texts.checkWarningsTitle });
    this.warnings = Object.assign(document.createElement("ul"), { className: "warnings" });
    this.warnings.dataset.field = "warnings";
    check.append(this.verdict, this.limitStates, this.traffic, this.error, grid, warningsHeading, this.warnings);

    const design = group("jtg2011-design", texts.designViewTitle);
    const range = document.createElement("div");
    range.className = "range";
    const { defaultRange } = engine;
    const [fromLabel, from] = rangeBox("designFrom", defaultRange.from, texts.rangeFromCaption, engine.fieldLengthLimit);
    const [toLabel, to] = rangeBox("designTo", defaultRange.to, texts.rangeToCaption, engine.fieldLengthLimit);
    const [stepLabel, step] = rangeBox("designStep", defaultRange.step, texts.rangeStepCaption, engine.fieldLengthLimit);
    for (const box of [from, to, step]) box.id = `jtg2011-${box.id}`;
    [fromLabel.htmlFor, toLabel.htmlFor, stepLabel.htmlFor] = [from.id, to.id, step.id];
    range.append(fromLabel, from, toLabel, to, stepLabel, step, texts.rangeUnitCaption);
    range.addEventListener("input", () => this.refreshDesign());
    this.range = [from, to, step];
    this.designError = Object.assign(document.createElement("p"), { className: "error" });
    this.designError.dataset.field = "designError";
    this.summary = document.createElement("p");
    this.summary.dataset.field = "designSummary";
    const table = Object.assign(document.createElement("table"), { className: "design-table" });
    const head = table.createTHead().insertRow();
    for (const c of engine.jtg2011DesignColumns) head.append(Object.assign(document.createElement("th"), { textContent: c }));
    this.body = table.createTBody();
    this.body.addEventListener("click", (e) => {
      const row = (e.target as HTMLElement).closest("tr");
      if (!row) return;
      this.selected = this.selected === row.dataset.thickness ? "" : row.dataset.thickness!;
      this.refreshDesign();
    });
    const scroller = Object.assign(document.createElement("div"), { className: "table-scroller" });
    scroller.append(table);
    const buttons = Object.assign(document.createElement("div"), { className: "buttons" });
    this.adopt = button(buttons, "adoptThickness", texts.adoptThicknessCaption, () => {
      const adoption = this.design?.adoption;
      if (adoption === undefined) return;
      this.setInput({ slabThickness: adoption });
    });
    const report = button(buttons, "fullReport", `${texts.fullReportTitle}…`, () => {
      const input = this.input();
      const [from, to, step] = this.range.map((box) => box.value);
      void downloadFullReport(
        engine,
        engine.jtg2011Check(input),
        (cover, footerName, picture) => engine.jtg2011FullReport(input, cover, { from, to, step }, footerName, picture),
        engine.fullReportName(""),
      );
    });
    report.title = "按 JTG D40-2011 的方法：封面、各步计算、两种极限状态、板厚设计表与图，Word 文档";
    this.saveToProject = button(buttons, "saveToProject", "保存到项目…", () => this.save?.());
    this.saveToProject.title = "将这一设计作为按 JTG D40-2011 计算的方案保存到项目的当前路段";
    this.saveToProject.hidden = true;
    this.chart = Object.assign(document.createElement("div"), { className: "chart" });
    this.chart.dataset.field = "designChart";
    // Laid out for its box, as the 2002 design's chart, whenever the box changes.
    watchBoxSize(this.chart, (width, height) => {
      this.chartSize = { width, height };
      this.refreshDesign();
    });
    design.append(range, this.designError, this.summary, scroller, buttons);

    const right = Object.assign(document.createElement("div"), { className: "jtg2011-results" });
    // The chart beside the check: the table below needs the whole width.
    const top = Object.assign(document.createElement("div"), { className: "jtg2011-top" });
    top.append(check, this.chart);
    right.append(top, design);
    this.element = Object.assign(document.createElement("div"), { className: "jtg2011-view" });
    this.element.append(form, right);
    this.refresh();
  }

  // The inputs as typed, under the checker's keys.
  input(): Jtg2011Input {
    return Object.fromEntries([...this.editors].map(([key, editor]) => [key, editor.value]));
  }

  // Sets the values given and leaves the others as they are.
  setInput(input: Partial<Jtg2011Input>): void {
    for (const [key, value] of Object.entries(input)) {
      const editor = this.editors.get(key);
      if (editor && value !== undefined) editor.value = value;
    }
    this.refresh();
  }

  // The design's range as typed.
  designRange(): DesignRangeTexts {
    const [from, to, step] = this.range.map((box) => box.value);
    return { from, to, step };
  }

  setDesignRange(range: DesignRangeTexts): void {
    [this.range[0].value, this.range[1].value, this.range[2].value] = [range.from, range.to, range.step];
    this.refreshDesign();
  }

  // 保存到项目…: shown once a project takes the view's design.
  onSaveToProject(save: () => void): void {
    this.save = save;
    this.saveToProject.hidden = false;
  }

  private refresh(): void {
    const input = this.input();
    for (const state of this.engine.jtg2011FieldStates(input)) {
      const editor = this.editors.get(state.key)!;
      editor.disabled = !state.enabled;
      editor.closest("label")!.classList.toggle("disabled", !state.enabled);
      // A box the check cannot take is marked, and its tip says why first.
      editor.classList.toggle("input-mark", state.mark !== undefined);
      const tip = this.tips.get(state.key)!;
      editor.title = state.mark === undefined ? tip : `${state.mark}\n${tip}`;
    }
    this.showCheck(this.engine.jtg2011Check(input));
    this.refreshDesign();
  }

  private showCheck(check: Jtg2011CheckView): void {
    const shown = new Map(check.values.map((v) => [v.key, v]));
    for (const [key, element] of this.values) {
      const value = shown.get(key);
      const item = element.closest("div")!;
      // A check shows the values its slab model uses; without a result the
      // lines stay as they were, each waiting as "—".
      if (check.computed) item.hidden = value === undefined;
      element.textContent = value ? value.shown : "—";
      element.title = value ? value.full : "";
      if (value) {
        item.querySelector("dt")!.textContent = value.caption;
        (element.nextElementSibling as HTMLElement).textContent = value.unit ? ` ${value.unit}` : "";
      }
    }
    this.verdict.textContent = check.verdict;
    this.verdict.className = `verdict ${check.verdictState}`;
    this.verdict.dataset.value = check.computed ? String(check.adequate) : "";
    this.limitStates.replaceChildren(
      ...check.limitStates.map((state) => {
        const line = Object.assign(document.createElement("p"), { className: `limit-state ${state.state}` });
        line.dataset.field = state.key;
        line.dataset.value = String(state.adequate);
        line.append(Object.assign(document.createElement("b"), { textContent: state.title }), " ", state.line);
        return line;
      }),
    );
    this.traffic.textContent = check.traffic;
    this.error.textContent = check.error;
    const lines = check.warnings.length ? check.warnings : [check.noWarnings];
    this.warnings.replaceChildren(...lines.map((text) => Object.assign(document.createElement("li"), { textContent: text })));
  }

  private refreshDesign(): void {
    const [from, to, step] = this.range.map((box) => box.value);
    const { view: design, chart } = this.engine.jtg2011Design(this.input(), { from, to, step }, this.selected, this.chartSize);
    this.design = design;
    this.chart.replaceChildren(...(chart ? [paintChart(chart)] : []));
    this.designError.textContent = design.rangeError || design.inputError;
    this.summary.textContent = design.summary;
    this.body.replaceChildren(
      ...design.rows.map((row) => {
        const tr = document.createElement("tr");
        tr.className = row.state;
        tr.title = row.tip;
        tr.dataset.thickness = row.cells[0];
        if (row.cells[0] === this.selected) tr.classList.add("selected");
        for (const cell of row.cells) tr.insertCell().textContent = cell;
        return tr;
      }),
    );
    this.adopt.disabled = design.adoption === undefined;
  }
}

// The page's two views, the 2002 form's and this one, chosen by a switch above
// them; this one is built when it is first shown, and the 2002 view's
// shortcuts rest while it is.
// Returns what shows the 2011 view and gives it.
export function addEditionSwitch(app: HTMLElement, createView: () => Jtg2011View): () => Jtg2011View {
  const nav = Object.assign(document.createElement("nav"), { className: "edition-switch" });
  const views: [string, string][] = [
    ["2002", "JTG D40-2002 验算"],
    ["2011", "JTG D40-2011 验算"],
  ];
  let view: Jtg2011View | null = null;
  const show = (edition: string) => {
    if (edition === "2011" && !view) {
      view = createView();
      view.element.id = "jtg2011";
      app.after(view.element);
    }
    document.body.dataset.edition = edition;
    for (const b of nav.querySelectorAll("button")) b.setAttribute("aria-pressed", String(b.name === `edition${edition}`));
  };
  for (const [edition, caption] of views) button(nav, `edition${edition}`, caption, () => show(edition));
  app.before(nav);
  show("2002");
  return () => {
    show("2011");
    return view!;
  };
}
