// The report's inline marks as the core reads them (report/InlineMarkup):
// ^{…} a superscript, _{…} a subscript, ~{…} kept on one line, a backslash
// making the next character a character. The chart's labels carry them, and
// the page paints them as the core's SVG writer does, so it reads them alike.
export type Script = "normal" | "superscript" | "subscript";

export interface TextRun {
  text: string;
  script: Script;
  unbroken: boolean;
}

interface Level {
  script: Script;
  unbroken: boolean;
}

function append(runs: TextRun[], level: Level, text: string): void {
  if (!text) return;
  const last = runs[runs.length - 1];
  if (last && last.script === level.script && last.unbroken === level.unbroken) last.text += text;
  else runs.push({ text, ...level });
}

// Consecutive runs of the same script and keeping merged; a nested mark takes the inner script.
export function textRuns(marked: string): TextRun[] {
  const runs: TextRun[] = [];
  let i = 0;
  const parse = (level: Level, nested: boolean): void => {
    let start = i;
    while (i < marked.length) {
      const c = marked[i];
      if (c === "\\" && i + 1 < marked.length) {
        append(runs, level, marked.slice(start, i));
        start = ++i;
        ++i;
        continue;
      }
      if (nested && c === "}") {
        append(runs, level, marked.slice(start, i));
        ++i;
        return;
      }
      if ((c === "^" || c === "_" || c === "~") && marked[i + 1] === "{") {
        append(runs, level, marked.slice(start, i));
        i += 2;
        parse(c === "~" ? { ...level, unbroken: true } : { ...level, script: c === "^" ? "superscript" : "subscript" }, true);
        start = i;
        continue;
      }
      ++i;
    }
    append(runs, level, marked.slice(start, i));
  };
  parse({ script: "normal", unbroken: false }, false);
  return runs;
}

export function plainText(marked: string): string {
  return textRuns(marked)
    .map((r) => r.text)
    .join("");
}
