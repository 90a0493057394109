// The window's form, placed as designed: frames, labels, boxes, lists and
// buttons at their twip positions, in the window's tab order. Every caption,
// choice and start-up value comes from the engine's tables.
import type { ControlInfo, DesignInput, Engine, FieldInfo } from "./engine";

const twipsPerPixel = 15;

type FieldElement = HTMLInputElement | HTMLSelectElement;

function px(twips: number): string {
  return `${Math.round(twips / twipsPerPixel)}px`;
}

function place(element: HTMLElement, c: ControlInfo): void {
  element.style.left = px(c.left);
  element.style.top = px(c.top);
  element.style.width = px(c.width);
  element.style.height = px(c.height);
}

export class DesignForm {
  readonly element: HTMLElement;
  readonly commandButtons = new Map<string, HTMLButtonElement>();
  private readonly inputs = new Map<string, FieldElement>();
  private readonly labels = new Map<string, HTMLLabelElement>();
  private steelFibre!: HTMLInputElement;
  private changed: () => void = () => {};

  constructor(private readonly engine: Engine) {
    const { controls, clientWidth, clientHeight } = engine.form;
    const form = document.createElement("form");
    form.className = "design-form";
    form.style.width = px(clientWidth);
    form.style.height = px(clientHeight);
    form.addEventListener("submit", (e) => e.preventDefault());
    const frames = new Map<string, HTMLElement>();
    for (const c of controls) {
      const container = c.frame ? frames.get(c.frame)! : form;
      const element = this.build(c);
      place(element, c);
      if (c.kind === "frame") frames.set(c.name, element);
      container.append(element);
    }
    const changed = () => {
      this.showFields();
      this.changed();
    };
    form.addEventListener("input", changed);
    form.addEventListener("change", changed);
    this.element = form;
    this.showFields();
  }

  private build(c: ControlInfo): HTMLElement {
    const f = c.field;
    switch (c.kind) {
      case "frame": {
        const set = document.createElement("fieldset");
        const legend = document.createElement("legend");
        legend.textContent = c.caption;
        set.append(legend);
        return set;
      }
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
        box.tabIndex = c.tabIndex + 1;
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
        button.tabIndex = c.tabIndex + 1;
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
    input.tabIndex = c.tabIndex + 1;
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

  // Each input's tip (a list's names its choice, which the designed width
  // may cut), the mark of a box read otherwise than it looks, and whether it
  // takes input, as the engine says for the inputs as they stand.
  private showFields(): void {
    for (const view of this.engine.fieldViews(this.input())) {
      const label = this.labels.get(view.field);
      if (label) label.title = view.tip;
      const element = view.field === this.steelFibre.name ? this.steelFibre : this.inputs.get(view.field);
      if (!element) continue;
      const lines = [view.tip];
      if (view.readingNote !== undefined) lines.unshift(view.readingNote);
      if (element instanceof HTMLSelectElement) lines.unshift(element.value);
      element.title = lines.join("\n");
      element.classList.toggle("reading-mark", view.readingNote !== undefined);
      element.disabled = !view.enabled;
      if (label) label.classList.toggle("disabled", !view.enabled);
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
