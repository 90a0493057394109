// 项目: a road's sections and their alternatives behind the form, as the
// window's project panel keeps them. The form, the design and the survey hold
// the current alternative as it is typed; the project keeps the others and
// takes the current one back before anything reads it whole. While a single
// data file is open the project is that one design and the panel stays
// hidden; it becomes a project once saved as one, opened from one, or given
// a second section or alternative.
import type { DesignInput, Engine, Project, ProjectAlternative, ProjectComparison, ProjectSection } from "./engine";
import type { DesignView } from "./designView";
import type { Jtg2011View } from "./jtg2011View";
import type { DesignForm } from "./form";
import type { SurveyView } from "./surveyView";
import { button, formDialog } from "./dom";
import { askChoice, download, pickFile, saveFile, showMessage } from "./files";
import { editCover, pngOf } from "./fullReport";

interface Place {
  section: number;
  alternative: number | null; // null: the section itself
}

let shown: ProjectPanel | null = null;

// The project as its file holds it, with the current alternative as typed:
// what the browser's storage keeps between visits. "" while a single design
// is open, which the form's own storage keeps.
export function currentProjectText(): string {
  return shown?.isActive() ? shown.text() : "";
}

// A project kept by currentProjectText, loaded as if opened; "" or a text that
// no longer reads is left alone.
export function restoreProjectText(text: string): void {
  if (text) shown?.restore(text);
}

// 1 to 99 as Chinese numerals (一, 十二, 九十九), beyond in digits, as the window numbers them.
function chineseNumber(n: number): string {
  const digits = ["", "一", "二", "三", "四", "五", "六", "七", "八", "九"];
  if (n < 1 || n > 99) return String(n);
  const tens = n >= 20 ? `${digits[Math.floor(n / 10)]}十` : n >= 10 ? "十" : "";
  return tens + digits[n % 10];
}

function freshName(items: { name: string }[], stem: string): string {
  for (let n = items.length + 1; ; ++n) {
    const name = `${stem}${chineseNumber(n)}`;
    if (!items.some((item) => item.name === name)) return name;
  }
}

// A section of one alternative, its station and note not yet typed.
function sectionOf(name: string, alternative: ProjectAlternative): ProjectSection {
  return { name, station: "", note: "", chosen: 0, alternatives: [alternative] };
}

function copyName(items: { name: string }[], name: string): string {
  for (let n = 1; ; ++n) {
    const copy = `${name} 副本${n > 1 ? n : ""}`;
    if (!items.some((item) => item.name === copy)) return copy;
  }
}

export class ProjectPanel {
  readonly element: HTMLElement;
  private project: Project;
  private current = { section: 0, alternative: 0 };
  private selected: Place = { section: 0, alternative: 0 };
  private file = ""; // the project file's name, "" until opened or saved as one
  private active = false;
  private savedText = ""; // the project file as last opened or saved
  private changed = () => {};
  private show2011: (() => Jtg2011View) | null = null;
  // The 2011 alternative the 2011 view opened, by place and name.
  private in2011View: { section: number; alternative: number; name: string } | null = null;
  // The panel's contents, built when it is first shown: the page starts without them.
  private tree: HTMLUListElement | null = null;
  private comparison: HTMLTableElement | null = null;

  constructor(
    private readonly engine: Engine,
    private readonly form: DesignForm,
    private readonly design: DesignView,
    private readonly survey: SurveyView,
  ) {
    this.project = this.single("路段一");
    this.element = Object.assign(document.createElement("section"), { className: "group project-panel", hidden: true });
    shown = this;
  }

  private build(): void {
    const heading = Object.assign(document.createElement("h2"), { textContent: "项目" });
    const files = Object.assign(document.createElement("div"), { className: "buttons" });
    button(files, "openProject", "打开项目…", () => void this.open());
    button(files, "saveProject", "保存项目…", () => void this.save());
    button(files, "importSection", "导入 .hd1 为路段…", () => void this.importDataFile());
    button(files, "exportAlternative", "导出方案为 .hd1…", () => void this.exportAlternative());
    button(files, "projectFullReport", "项目计算书…", () => void this.fullReport());
    const tree = Object.assign(document.createElement("ul"), { className: "project-tree" });
    tree.setAttribute("role", "tree");
    tree.addEventListener("click", (e) => this.clicked(e));
    const commands = Object.assign(document.createElement("div"), { className: "buttons" });
    button(commands, "newSection", "新建路段", () => this.newSection());
    button(commands, "newAlternative", "新建方案", () => this.newAlternative());
    button(commands, "copyProjectItem", "复制", () => this.copySelected());
    button(commands, "renameProjectItem", "重命名", () => void this.renameSelected());
    button(commands, "removeProjectItem", "删除", () => void this.removeSelected());
    button(commands, "adoptAlternative", "选用", () => this.adopt(this.selected));
    const comparison = Object.assign(document.createElement("table"), { className: "project-comparison" });
    const scroller = Object.assign(document.createElement("div"), { className: "table-scroller" });
    scroller.append(comparison);
    const caption = Object.assign(document.createElement("h3"), { textContent: "方案比较" });
    this.element.append(heading, files, tree, commands, caption, scroller);
    [this.tree, this.comparison] = [tree, comparison];
  }

  // Told after each change of the project, for the title and the storage.
  onChange(changed: () => void): void {
    this.changed = changed;
  }

  // What shows the 2011 view, for the 2011 alternatives chosen here.
  open2011With(show: () => Jtg2011View): void {
    this.show2011 = show;
  }

  // 保存到项目… of the 2011 view: its design into the 2011 alternative it
  // opened, else as a new alternative of edition 2011 of the current section.
  saveFrom2011(view: Jtg2011View): void {
    this.storeCurrent();
    const opened = this.in2011View;
    let target = opened && this.project.sections[opened.section]?.alternatives[opened.alternative];
    if (!target || target.edition !== 2011 || target.name !== opened!.name) {
      const section = this.project.sections[this.current.section];
      target = { ...this.alternative(freshName(section.alternatives, "方案"), this.engine.startupInput()), edition: 2011 };
      section.alternatives.push(target);
      this.in2011View = { section: this.current.section, alternative: section.alternatives.length - 1, name: target.name };
    }
    target.inputs2011 = { ...view.input() };
    target.range = view.designRange();
    this.becomeProject();
  }

  isActive(): boolean {
    return this.active;
  }

  show(): void {
    if (!this.tree) this.build();
    this.element.hidden = false;
    this.render();
  }

  // The title: the project and its section, once it is one.
  title(): string | null {
    if (!this.active) return null;
    const name = this.project.cover.project || this.file.replace(/\.kvproj$/i, "") || "无标题项目";
    const section = this.project.sections[this.current.section];
    let title = `${name} – ${section.name}`;
    if (section.station) title += `（${section.station}）`;
    if (section.alternatives.length > 1) title += ` · ${section.alternatives[this.current.alternative].name}`;
    return title;
  }

  // The design just opened from a data file: a project of one section named after it.
  startSingle(fileName: string): void {
    this.project = this.single(fileName.replace(/\.hd1$/i, "") || "路段一");
    this.current = { section: 0, alternative: 0 };
    this.selected = { ...this.current };
    [this.file, this.active] = ["", false];
    this.render();
  }

  // The project with the form's alternative taken back into it.
  whole(): Project {
    const project = structuredClone(this.project);
    project.sections[this.current.section].alternatives[this.current.alternative] = this.captured();
    return project;
  }

  text(): string {
    const file = this.engine.writeProject(this.whole());
    return file.bytes ? new TextDecoder().decode(file.bytes) : "";
  }

  restore(text: string): void {
    const file = this.engine.readProject(new TextEncoder().encode(text));
    if (file.project) this.opened(file.project, this.file);
  }

  async openBytes(name: string, bytes: Uint8Array): Promise<void> {
    const file = this.engine.readProject(bytes);
    if (!file.project) return showMessage(file as Required<typeof file>);
    if (!(await this.settle())) return;
    if (this.opened(file.project, name)) this.savedText = this.text();
  }

  hasUnsavedChanges(): boolean {
    return this.active && this.text() !== this.savedText;
  }

  // 保存 / 不保存 / 取消 before a project with changes is closed; false: it stays.
  async settle(): Promise<boolean> {
    if (!this.hasUnsavedChanges()) return true;
    const name = this.file || "无标题项目";
    const box = { boxText: `项目已改动，尚未保存。\r是否保存对“${name}”的更改？`, boxTitle: "Korvane" };
    const answer = await askChoice(box, [
      { value: "save", caption: "保存" },
      { value: "discard", caption: "不保存" },
      { value: "", caption: "取消" },
    ]);
    if (answer === "save") return this.save();
    return answer === "discard";
  }

  private single(name: string): Project {
    const cover = Object.fromEntries(this.engine.coverFields.map(({ key }) => [key, ""]));
    return {
      cover: cover as unknown as Project["cover"],
      sections: [sectionOf(name, this.alternative("方案一", this.form.input()))],
    };
  }

  private alternative(name: string, input: DesignInput): ProjectAlternative {
    return { name, edition: 2002, input, bxReadings: [], surveyRows: [], rearAxleChoices: {}, nsFromSurvey: false, inputs2011: {} };
  }

  private stored(): ProjectAlternative {
    return this.project.sections[this.current.section].alternatives[this.current.alternative];
  }

  private captured(): ProjectAlternative {
    const stored = this.stored();
    const { range, bxReadings } = this.design.typed();
    const now: ProjectAlternative = { ...stored, input: this.form.input(), bxReadings, surveyRows: this.survey.rows() };
    // The default range of a design never given one stays unset.
    const before = stored.range ?? this.engine.defaultRange;
    if (range.from !== before.from || range.to !== before.to || range.step !== before.step) now.range = range;
    now.nsFromSurvey = this.survey.adoptedRows() !== undefined;
    return now;
  }

  private storeCurrent(): void {
    this.project.sections[this.current.section].alternatives[this.current.alternative] = this.captured();
  }

  private load(): void {
    const alternative = this.stored();
    this.design.setRangeAndReadings(alternative.range ?? this.engine.defaultRange, alternative.bxReadings);
    this.survey.setRows(alternative.surveyRows, alternative.nsFromSurvey);
    this.form.setInput(alternative.input);
  }

  // Whether the project was opened: not when the form can hold none of its alternatives.
  private opened(project: Project, name: string): boolean {
    // A project whose sections were all removed gets one to work in.
    if (!project.sections.length) {
      project.sections.push(sectionOf("路段一", this.alternative("方案一", this.engine.startupInput())));
    }
    // The first section's chosen alternative, or the first the form can hold.
    let why: string | null = null;
    let first: { section: number; alternative: number } | null = null;
    project.sections.forEach((section, s) => {
      for (const a of [section.chosen, ...section.alternatives.keys()]) {
        if (first || !section.alternatives[a]) continue;
        const reason = this.engine.alternativeNotInForm(section, section.alternatives[a]);
        if (!reason) first = { section: s, alternative: a };
        else why ??= reason;
      }
    });
    if (!first) {
      void showMessage({ boxText: why!, boxTitle: "打开项目" });
      return false;
    }
    this.project = project;
    [this.file, this.active] = [name, true];
    this.current = first;
    this.selected = { ...this.current };
    this.load();
    this.show();
    this.changed();
    return true;
  }

  private becomeProject(): void {
    this.active = true;
    this.show();
    this.changed();
  }

  private choose(place: Place): void {
    this.selected = place;
    if (place.alternative === null) return this.render();
    if (place.section === this.current.section && place.alternative === this.current.alternative) return this.render();
    const section = this.project.sections[place.section];
    const alternative = section.alternatives[place.alternative];
    // The form holds a 2002 design: a 2011 one opens in the 2011 view, and the form keeps its own.
    if (alternative.edition === 2011 && this.show2011) {
      const view = this.show2011();
      view.setInput(alternative.inputs2011);
      view.setDesignRange(alternative.range ?? this.engine.defaultRange);
      this.in2011View = { section: place.section, alternative: place.alternative, name: alternative.name };
      return this.render();
    }
    const why = this.engine.alternativeNotInForm(section, alternative);
    if (why) {
      this.render();
      return void showMessage({ boxText: why, boxTitle: "项目" });
    }
    this.storeCurrent();
    this.current = { section: place.section, alternative: place.alternative };
    this.load();
    this.render();
    this.changed();
  }

  private clicked(e: Event): void {
    const target = e.target as HTMLElement;
    const item = target.closest<HTMLElement>("[data-section]");
    if (!item) return;
    const place: Place = {
      section: Number(item.dataset.section),
      alternative: item.dataset.alternative === undefined ? null : Number(item.dataset.alternative),
    };
    if (target instanceof HTMLInputElement && target.type === "radio") return this.adopt(place);
    this.choose(place);
  }

  newSection(): void {
    this.storeCurrent();
    const sections = this.project.sections;
    sections.push(sectionOf(freshName(sections, "路段"), this.alternative("方案一", this.engine.startupInput())));
    this.current = { section: sections.length - 1, alternative: 0 };
    this.selected = { ...this.current };
    this.load();
    this.becomeProject();
  }

  newAlternative(): void {
    this.storeCurrent();
    const s = this.selected.section;
    const section = this.project.sections[s];
    // A new alternative starts from the design it is an alternative to.
    const from = s === this.current.section ? this.current.alternative : section.chosen;
    const alternative = structuredClone(section.alternatives[from]);
    alternative.name = freshName(section.alternatives, "方案");
    section.alternatives.push(alternative);
    this.current = { section: s, alternative: section.alternatives.length - 1 };
    this.selected = { ...this.current };
    this.load();
    this.becomeProject();
  }

  private copySelected(): void {
    this.storeCurrent();
    const { section: s, alternative: a } = this.selected;
    const sections = this.project.sections;
    if (a !== null) {
      const section = sections[s];
      const copy = structuredClone(section.alternatives[a]);
      copy.name = copyName(section.alternatives, copy.name);
      section.alternatives.splice(a + 1, 0, copy);
      if (section.chosen > a) ++section.chosen;
      this.current = { section: s, alternative: a + 1 };
    } else {
      const copy: ProjectSection = structuredClone(sections[s]);
      copy.name = copyName(sections, copy.name);
      sections.splice(s + 1, 0, copy);
      this.current = { section: s + 1, alternative: copy.chosen };
    }
    this.selected = { ...this.current };
    this.load();
    this.becomeProject();
  }

  private async renameSelected(): Promise<void> {
    const { section: s, alternative: a } = this.selected;
    const section = this.project.sections[s];
    const fields: [string, string][] =
      a === null
        ? [
            ["name", "名称"],
            ["station", "路段/桩号"],
            ["note", "备注"],
          ]
        : [["name", "名称"]];
    const target = (a === null ? section : section.alternatives[a]) as unknown as Record<string, string>;
    const dialog = formDialog("rename-box", "项目", a === null ? "路段" : "方案", { name: "renameOk", caption: "确定" });
    const inputs = fields.map(([key]) =>
      Object.assign(document.createElement("input"), { type: "text", name: key, value: target[key], autocomplete: "off" }),
    );
    const labels = fields.map(([, caption], i) => {
      const label = document.createElement("label");
      label.append(`${caption}：`, inputs[i]);
      return label;
    });
    if (!(await dialog.show(labels, inputs[0]))) return;
    this.storeCurrent();
    for (const input of inputs) {
      // A name is what sections and alternatives are told apart by: never empty.
      if (input.name === "name" && !input.value) continue;
      target[input.name] = input.value;
    }
    this.becomeProject();
  }

  private async removeSelected(): Promise<void> {
    this.storeCurrent();
    const { section: s, alternative: a } = this.selected;
    const sections = this.project.sections;
    if (a === null) {
      if (sections.length === 1) return showMessage({ boxText: "项目至少要有一个路段。", boxTitle: "项目" });
      sections.splice(s, 1);
      if (this.current.section === s) {
        const next = Math.min(s, sections.length - 1);
        this.current = { section: next, alternative: sections[next].chosen };
        this.load();
      } else if (this.current.section > s) {
        --this.current.section;
      }
    } else {
      const section = sections[s];
      if (section.alternatives.length === 1) return showMessage({ boxText: "路段至少要有一个方案。", boxTitle: "项目" });
      section.alternatives.splice(a, 1);
      if (section.chosen === a) section.chosen = 0;
      else if (section.chosen > a) --section.chosen;
      if (this.current.section === s) {
        if (this.current.alternative === a) {
          this.current.alternative = Math.min(a, section.alternatives.length - 1);
          this.load();
        } else if (this.current.alternative > a) {
          --this.current.alternative;
        }
      }
    }
    this.selected = { section: this.current.section, alternative: this.current.alternative };
    this.becomeProject();
  }

  private adopt(place: Place): void {
    if (place.alternative === null) return;
    this.project.sections[place.section].chosen = place.alternative;
    this.selected = place;
    this.becomeProject();
  }

  private async open(): Promise<void> {
    const picked = await pickFile(".kvproj");
    if (picked) await this.openBytes(picked.name, picked.bytes);
  }

  // Whether it was saved.
  async save(): Promise<boolean> {
    const file = this.engine.writeProject(this.whole());
    if (!file.bytes) {
      await showMessage(file as Required<typeof file>);
      return false;
    }
    const saved = await saveFile(
      {
        bytes: file.bytes,
        suggestedName: this.file || "项目.kvproj",
        description: "Korvane 项目",
        extension: ".kvproj",
        type: "application/json",
      },
      "保存项目",
    );
    if (!saved) return false;
    this.storeCurrent();
    [this.file, this.active] = [saved.name, true];
    this.savedText = new TextDecoder().decode(file.bytes);
    this.show();
    this.changed();
    return true;
  }

  private async importDataFile(): Promise<void> {
    const picked = await pickFile(".hd1");
    if (!picked) return;
    const file = this.engine.readDataFile(picked.bytes);
    if (!file.input) return showMessage(file as Required<typeof file>);
    this.storeCurrent();
    const sections = this.project.sections;
    sections.push(sectionOf(picked.name.replace(/\.hd1$/i, ""), this.alternative("方案一", file.input)));
    this.current = { section: sections.length - 1, alternative: 0 };
    this.selected = { ...this.current };
    this.load();
    this.becomeProject();
  }

  private async exportAlternative(): Promise<void> {
    const alternative = this.captured();
    const file = this.engine.writeDataFile(alternative.input);
    if (!file.bytes) return showMessage(file as Required<typeof file>);
    const section = this.project.sections[this.current.section];
    await saveFile(
      {
        bytes: file.bytes,
        suggestedName: `${section.name} ${alternative.name}.hd1`,
        description: "路面厚度计算",
        extension: ".hd1",
        type: "application/octet-stream",
      },
      "导出方案",
    );
  }

  // The project's complete report as Word (RTF): the cover once, the
  // comparison, and each section's chosen alternative; the charts drawn by
  // the browser from the engine's SVG.
  private async fullReport(): Promise<void> {
    this.storeCurrent();
    const cover = await editCover(this.engine, this.engine.coverWithToday(this.project.cover));
    if (!cover) return;
    this.project.cover = cover;
    this.changed();
    const footerName = `${(this.file || "项目.kvproj").replace(/\.kvproj$/i, "")} 计算书.doc`;
    let report = this.engine.projectFullReport(this.project, footerName, null);
    if (report.charts) {
      const pictures = [];
      for (const { svg, width, height } of report.charts) pictures.push({ png: await pngOf(svg, width, height), width, height });
      report = this.engine.projectFullReport(this.project, footerName, pictures);
    }
    if (report.error) return showMessage(report.error);
    download(report.bytes!, footerName, "application/msword");
    await showMessage({ boxText: report.boxText!, boxTitle: report.boxTitle! });
  }

  // The form changed: the comparison follows while it is shown.
  inputsChanged(): void {
    if (!this.element.hidden) this.showComparison(this.engine.compareProject(this.whole()));
  }

  private render(): void {
    if (this.element.hidden) return;
    const items = this.project.sections.map((section, s) => {
      const li = document.createElement("li");
      li.setAttribute("role", "treeitem");
      const head = Object.assign(document.createElement("div"), { className: "section" });
      head.dataset.section = String(s);
      head.append(
        Object.assign(document.createElement("span"), { className: "name", textContent: section.name }),
        Object.assign(document.createElement("span"), { className: "station", textContent: section.station }),
        Object.assign(document.createElement("span"), { className: "note", textContent: section.note }),
      );
      head.classList.toggle("selected", this.selected.section === s && this.selected.alternative === null);
      const list = document.createElement("ul");
      list.setAttribute("role", "group");
      section.alternatives.forEach((alternative, a) => {
        const item = Object.assign(document.createElement("li"), { className: "alternative" });
        item.setAttribute("role", "treeitem");
        item.dataset.section = String(s);
        item.dataset.alternative = String(a);
        const radio = Object.assign(document.createElement("input"), {
          type: "radio",
          name: `chosen-${s}`,
          checked: a === section.chosen,
          title: "该路段选用的方案",
        });
        const name = Object.assign(document.createElement("button"), { type: "button", textContent: alternative.name });
        name.className = "name";
        item.append(radio, name);
        item.classList.toggle("current", this.current.section === s && this.current.alternative === a);
        item.classList.toggle("selected", this.selected.section === s && this.selected.alternative === a);
        list.append(item);
      });
      li.append(head, list);
      return li;
    });
    this.tree!.replaceChildren(...items);
    this.showComparison(this.engine.compareProject(this.whole()));
  }

  private showComparison(comparison: ProjectComparison): void {
    const head = document.createElement("thead");
    const tr = head.insertRow();
    for (const c of comparison.columns) tr.append(Object.assign(document.createElement("th"), { textContent: c }));
    const body = document.createElement("tbody");
    for (const row of comparison.rows) {
      const r = body.insertRow();
      row.cells.forEach((cell, c) => {
        const td = r.insertCell();
        td.textContent = cell;
        // The verdict in the colour of its state, as the design table paints it.
        if (c === comparison.verdictColumn) td.className = row.state;
      });
    }
    this.comparison!.replaceChildren(head, body);
  }
}
