// The live check of the current inputs: every result value as the checker
// renders it, the verdict and its margin, the error and the warnings, as the
// engine's view of the check gives them.
import type { CheckView as CheckViewModel, Engine } from "./engine";
import { group, setAttribute, setText } from "./dom";

export class CheckView {
  readonly element: HTMLElement;
  private readonly values: HTMLElement[] = [];
  private readonly verdict: HTMLElement;
  private readonly margin: HTMLElement;
  private readonly error: HTMLElement;
  private readonly warnings: HTMLElement;
  private readonly verdictLine: HTMLElement;
  private shown: CheckViewModel | null = null;

  constructor(engine: Engine) {
    const texts = engine.texts;
    const section = group("check-view", texts.checkViewTitle);
    const grid = document.createElement("dl");
    grid.className = "values";
    for (const line of engine.checkLines) {
      const item = document.createElement("div");
      if (line.key) item.className = "key";
      const term = document.createElement("dt");
      term.textContent = line.caption;
      const value = document.createElement("dd");
      const number = document.createElement("span");
      number.dataset.field = line.field;
      value.append(number, line.unit ? ` ${line.unit}` : "");
      item.append(term, value);
      grid.append(item);
      this.values.push(number);
    }
    this.verdict = document.createElement("p");
    this.verdict.dataset.field = "thicknessAdequate";
    this.margin = document.createElement("p");
    this.margin.dataset.field = "margin";
    this.error = document.createElement("p");
    this.error.className = "error";
    this.error.dataset.field = "error";
    const warningsHeading = document.createElement("h3");
    warningsHeading.textContent = texts.checkWarningsTitle;
    this.warnings = document.createElement("ul");
    this.warnings.className = "warnings";
    this.warnings.dataset.field = "warnings";
    const verdictLine = document.createElement("div");
    verdictLine.className = "verdict-line";
    verdictLine.append(this.verdict, this.margin);
    this.verdictLine = verdictLine;
    section.append(verdictLine, this.error, grid, warningsHeading, this.warnings);
    this.element = section;
  }

  // A document command at the end of the verdict's line.
  addCommand(button: HTMLButtonElement): void {
    this.verdictLine.append(button);
  }

  show(check: CheckViewModel): void {
    const before = this.shown;
    if (check === before) return;
    this.shown = check;
    // In engineering notation as the window shows it, the full rendering in
    // the tip; compared with the check shown, since reading the page back costs more.
    check.values.forEach((value, i) => {
      const was = before?.values[i];
      if (was && was.shown === value.shown && was.full === value.full) return;
      const element = this.values[i];
      setText(element, value.shown);
      if (element.dataset.full !== value.full) {
        element.dataset.full = value.full;
        element.title = value.shown === value.full ? "" : value.full;
      }
    });
    setText(this.verdict, check.verdict);
    setAttribute(this.verdict, "data-value", check.computed ? String(check.adequate) : "");
    setAttribute(this.verdict, "class", `verdict ${check.verdictState}`);
    setText(this.margin, check.marginLine);
    setText(this.error, check.error);
    const lines = warningLines(check);
    const shown = before ? warningLines(before) : [];
    if (shown.length !== lines.length || shown.some((text, i) => text !== lines[i])) this.warnings.replaceChildren(...lines.map(line));
  }
}

function warningLines(check: CheckViewModel): string[] {
  return check.warnings.length ? check.warnings : [check.noWarnings];
}

function line(text: string): HTMLElement {
  const item = document.createElement("li");
  item.textContent = text;
  return item;
}
