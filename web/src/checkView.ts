// The live check of the current inputs: every result value as the checker
// renders it, the verdict and its margin, the error and the warnings.
import type { Check, Engine, WorkbenchTexts } from "./engine";
import { group } from "./dom";

// The values an engineer reads first, in the order of the check.
const keyValues = ["trafficClass", "Ne", "Et", "r", "sigmaPs", "sigmaPr", "sigmaTm", "sigmaTr", "combinedStress", "fr"];
const verdictKey = "thicknessAdequate";

export class CheckView {
  readonly element: HTMLElement;
  private readonly values = new Map<string, HTMLElement>();
  private readonly verdict: HTMLElement;
  private readonly margin: HTMLElement;
  private readonly error: HTMLElement;
  private readonly warnings: HTMLElement;
  private readonly verdictLine: HTMLElement;
  private readonly texts: WorkbenchTexts;

  constructor(engine: Engine) {
    const texts = (this.texts = engine.texts);
    const section = group("check-view", texts.checkViewTitle);
    const grid = document.createElement("dl");
    grid.className = "values";
    const ordered = [
      ...keyValues.map((k) => engine.resultFields.find((f) => f.key === k)!),
      ...engine.resultFields.filter((f) => !keyValues.includes(f.key) && f.key !== verdictKey),
    ];
    for (const f of ordered) {
      const item = document.createElement("div");
      if (keyValues.includes(f.key)) item.className = "key";
      const term = document.createElement("dt");
      term.textContent = f.meaning;
      const value = document.createElement("dd");
      const number = document.createElement("span");
      number.dataset.field = f.key;
      value.append(number, f.unit ? ` ${f.unit}` : "");
      item.append(term, value);
      grid.append(item);
      this.values.set(f.key, number);
    }
    this.verdict = document.createElement("p");
    this.verdict.className = "verdict";
    this.verdict.dataset.field = verdictKey;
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

  show(check: Check): void {
    const result = check.result;
    const texts = this.texts;
    if (!result) {
      for (const value of this.values.values()) value.textContent = texts.checkNoValue;
      this.verdict.textContent = texts.checkFailedVerdict;
      this.verdict.dataset.value = "";
      this.verdict.className = "verdict failed";
      this.margin.textContent = "";
      this.error.textContent = check.error!.boxText.replaceAll("\r", "\n");
      this.warnings.replaceChildren(line(texts.checkNoWarningsWithoutResult));
      return;
    }
    for (const [key, value] of this.values) value.textContent = String(result[key]);
    const adequate = result[verdictKey] === true;
    this.verdict.textContent = check.verdict!;
    this.verdict.dataset.value = String(adequate);
    this.verdict.className = `verdict ${check.outsideMethod ? "outside" : adequate ? "adequate" : "inadequate"}`;
    this.margin.textContent = check.marginLine!;
    this.error.textContent = "";
    const warnings = check.warnings!;
    this.warnings.replaceChildren(
      ...(warnings.length ? warnings.map((w) => line(w.message)) : [line(texts.checkNoWarnings)]),
    );
  }
}

function line(text: string): HTMLElement {
  const item = document.createElement("li");
  item.textContent = text;
  return item;
}
