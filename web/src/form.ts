// The window's form, group by group: its frames with their labels, boxes and
// lists, and the buttons under them, every caption, choice and start-up value
// from the engine's tables. The window's twip table decides which group a
// control is in and the order of both; the page lays the groups out as a grid
// that a long choice ("不设拉杆平缝或自由边") and a unit fit into, and the
// focus follows that visual order rather than the window's tab order.
import type { ControlInfo, DesignInput, Engine, FieldInfo, FormFieldView } from "./engine";
import { setAttribute } from "./dom";

type FieldElement = HTMLInputElement | HTMLSelectElement;

// Column by column, as the groups stand in the window: left to right, then top down.
const byColumn = (a: ControlInfo, b: ControlInfo) => a.left - b.left || a.top - b.top;
const byLine = (a: ControlInfo, b: ControlInfo) => a.top - b.top || a.left - b.left;

export class DesignForm {
  readonly element: HTMLElement;
  readonly commandButtons = new Map<string, HTMLButtonElement>();
  private readonly inputs = new Map<string, FieldElement>();
  private readonly labels = new Map<string, HTMLLabelElement>();
  private steelFibre!: HTMLInputElement;
  private changed: () => void = () => {};
  private shownViews: readonly FormFieldView[] | null = null;

  constructor(private readonly engine: Engine) {
    const { controls } = engine.form;
    const form = document.createElement("form");
    form.className = "design-form";
    form.addEventListener("submit", (e) => e.preventDefault());
    const columns = new Map<number, HTMLElement>();
    for (const frame of controls.filter((c) => c.kind === "frame").sort(byColumn)) {
      let column = columns.get(frame.left);
      if (!column) {
        column = Object.assign(document.createElement("div"), { className: "form-column" });
        columns.set(frame.left, column);
        form.append(column);
      }
      column.append(this.buildFrame(frame, controls.filter((c) => c.frame === frame.name).sort(byLine)));
    }
    const commands = Object.assign(document.createElement("div"), { className: "form-commands" });
    for (const c of controls.filter((c) => !c.frame && c.kind !== "frame").sort(byLine)) commands.append(this.build(c));
    form.append(commands);
    const changed = () => {
      this.showFields();
      this.changed();
    };
    form.addEventListener("input", changed);
    form.addEventListener("change", changed);
    this.element = form;
    this.showFields();
  }

  // A frame as a fieldset of lines: a label, its box or list, and the unit.
  private buildFrame(frame: ControlInfo, members: ControlInfo[]): HTMLElement {
    const set = document.createElement("fieldset");
    set.append(Object.assign(document.createElement("legend"), { textContent: frame.caption }));
    for (const c of members) {
      if (c.kind === "label") continue;
      const label = members.find((l) => l.kind === "label" && l.field?.key === c.field?.key);
      const element = this.build(c);
      if (!label) {
        element.classList.add("whole-line");
        set.append(element);
        continue;
      }
      const f = c.field!;
      // A unit the caption does not already carry, as "路面宽度(m)：" does.
      const unit = f.unit && !f.caption.includes(`(${f.unit})`) ? f.unit : "";
      set.append(this.build(label), element, Object.assign(document.createElement("span"), { className: "unit", textContent: unit }));
    }
    return set;
  }

  private build(c: ControlInfo): HTMLElement {
    const f = c.field;
    switch (c.kind) {
      case "frame":
        throw new Error("a frame is built with its members");
      case "label": {
        const label = document.createElement("label");
        label.htmlFor = `field-${f!.key}`;
        label.textContent = f!.caption;
        this.labels.set(f!.key, label);
        return label;
      }
      case "textBox":
      case "dropDown":
        return this.buildInput(c, f!);
      case "checkBox": {
        const label = document.createElement("label");
        label.className = "check";
        const box = document.createElement("input");
        box.type = "checkbox";
        box.name = f!.key;
        box.id = `field-${f!.key}`;
        box.checked = f!.startupValue === "1";
        this.steelFibre = box;
        label.append(box, c.caption);
        return label;
      }
      case "button": {
        const button = document.createElement("button");
        button.type = "button";
        button.textContent = c.caption;
        button.dataset.command = c.command;
        this.commandButtons.set(c.command!, button);
        return button;
      }
      case "creditLabel": {
        const credit = document.createElement("span");
        credit.className = "credit";
        credit.textContent = c.caption;
        return credit;
      }
    }
  }

  private buildInput(c: ControlInfo, f: FieldInfo): FieldElement {
    let input: FieldElement;
    if (c.kind === "dropDown") {
      const select = document.createElement("select");
      for (const choice of f.choices) select.add(new Option(choice, choice));
      select.value = f.startupValue;
      input = select;
    } else {
      const box = document.createElement("input");
      box.type = "text";
      box.value = f.startupValue;
      box.autocomplete = "off";
      box.spellcheck = false;
      box.maxLength = this.engine.fieldLengthLimit;
      input = box;
    }
    input.name = f.key;
    input.id = `field-${f.key}`;
    this.inputs.set(f.key, input);
    return input;
  }

  onChange(changed: () => void): void {
    this.changed = changed;
  }

  private checkState(): number {
    if (this.steelFibre.indeterminate) return 2;
    return this.steelFibre.checked ? 1 : 0;
  }

  // Each input's tip, the mark of a box read otherwise than it looks (with
  // how it is read), and whether it takes input, as the engine says for the
  // inputs as they stand. The tip is also the input's description for a
  // screen reader, and the reading its data-reading.
  private showFields(): void {
    // Only what changed is written: a keystroke changes one box's reading at
    // most, and most change none.
    const views = this.engine.fieldViews(this.input());
    if (views === this.shownViews) return;
    this.shownViews = views;
    for (const view of views) {
      const label = this.labels.get(view.field);
      if (label) setAttribute(label, "title", view.tip);
      const element = view.field === this.steelFibre.name ? this.steelFibre : this.inputs.get(view.field);
      if (!element) continue;
      const marked = view.readingNote !== undefined;
      setAttribute(element, "title", marked ? `${view.readingNote}\n${view.tip}` : view.tip);
      setAttribute(element, "aria-description", view.tip);
      if (marked) setAttribute(element, "data-reading", view.readingNote!);
      else if (element.hasAttribute("data-reading")) element.removeAttribute("data-reading");
      if (element.classList.contains("reading-mark") !== marked) element.classList.toggle("reading-mark", marked);
      if (element.disabled === view.enabled) element.disabled = !view.enabled;
      if (label && label.classList.contains("disabled") === view.enabled) label.classList.toggle("disabled", !view.enabled);
    }
  }

  input(): DesignInput {
    const input: DesignInput = { [this.steelFibre.name]: this.checkState() };
    for (const [key, element] of this.inputs) input[key] = element.value;
    return input;
  }

  setInput(input: DesignInput): void {
    for (const [key, value] of Object.entries(input)) this.setField(key, value);
    this.showFields();
    this.changed();
  }

  // A value from a file or a view; the window's lists hold only their items.
  private setField(key: string, value: string | number): void {
    if (key === this.steelFibre.name) {
      this.steelFibre.indeterminate = value === 2;
      this.steelFibre.checked = value === 1;
      return;
    }
    const element = this.inputs.get(key);
    if (!element) return;
    element.value = String(value);
  }
}
