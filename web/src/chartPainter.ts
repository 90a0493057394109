// The design chart beside the table, painted from the engine's model of it
// shape by shape, as the window's painter does: the SVG text is made only for
// an export or the enlarged chart. The attributes are the SVG writer's.
// A repaint keeps the chart's elements and changes only the attributes and
// texts that differ: a keystroke that leaves the chart as it was costs no
// style, text layout or paint, and one that moves a curve redraws only it.
// Old and new shapes are paired by a longest common run written here: a
// table of a few thousand cells over the chart's hundred shapes, for which a
// diff library would be more code than the function.
import type { ChartModel, ChartStroke } from "./engine";
import { plainText, textRuns } from "./inlineMarkup";

const svgNs = "http://www.w3.org/2000/svg";

type Attributes = Record<string, string | number>;

// A stretch of a label: plain text, or a script in a <tspan> of these attributes.
interface Span {
  text: string;
  attributes?: Attributes;
}

// One element of the chart as it should stand.
interface Shape {
  name: string;
  attributes: Attributes;
  text?: string;
  spans?: Span[];
}

// The core's chartScriptScale: a script at 70 % of its label's size.
const scriptScale = 0.7;

// A label's marked text as the SVG writer spells it: plain runs as text, each
// script a <tspan> shifted by the font's own metrics.
function spans(marked: string, size: number): Span[] {
  const scriptSize = Number((size * scriptScale).toFixed(6));
  return textRuns(marked).map(({ text, script }) =>
    script === "normal" ? { text } : { text, attributes: { "baseline-shift": script === "subscript" ? "sub" : "super", "font-size": scriptSize } },
  );
}

// Whether two sets of attributes hold the same values, in the SVG's spelling.
function sameAttributes(a: Attributes | undefined, b: Attributes | undefined): boolean {
  if (!a || !b) return a === b;
  const names = Object.keys(a);
  return names.length === Object.keys(b).length && names.every((name) => a[name] === b[name] || String(a[name]) === String(b[name]));
}

function sameSpans(a: Span[] | undefined, b: Span[]): boolean {
  return a !== undefined && a.length === b.length && a.every((s, i) => s.text === b[i].text && sameAttributes(s.attributes, b[i].attributes));
}

// Replaces the label's content with its spans; a plain label's text changes in place.
function setSpans(e: Element, wanted: Span[]): void {
  const only = e.firstChild;
  if (wanted.length === 1 && !wanted[0].attributes && wanted[0].text && only === e.lastChild && only?.nodeType === Node.TEXT_NODE) {
    (only as Text).data = wanted[0].text;
    return;
  }
  e.textContent = "";
  for (const span of wanted) {
    if (!span.attributes) {
      e.append(span.text);
      continue;
    }
    const tspan = document.createElementNS(svgNs, "tspan");
    for (const [key, value] of Object.entries(span.attributes)) tspan.setAttribute(key, String(value));
    tspan.textContent = span.text;
    e.append(tspan);
  }
}

function stroke({ colour, width, dashes }: ChartStroke): Attributes {
  return dashes.length
    ? { stroke: colour, "stroke-width": width, "stroke-dasharray": dashes.join(" ") }
    : { stroke: colour, "stroke-width": width };
}

// Names with a blank in quotes; generic families such as sans-serif bare.
function fontFamilies(families: string[]): string {
  return families.map((f) => (f.includes(" ") ? `'${f}'` : f)).join(", ");
}

// The chart's elements, the <svg> itself first.
function shapes(chart: ChartModel): Shape[] {
  const { page } = chart;
  const out: Shape[] = [
    {
      name: "svg",
      attributes: {
        width: page.width,
        height: page.height,
        viewBox: `0 0 ${page.width} ${page.height}`,
        "font-family": fontFamilies(page.fontFamilies),
        "font-size": page.fontSize,
        fill: page.textColour,
      },
    },
    { name: "title", attributes: {}, text: plainText(page.title) },
    { name: "rect", attributes: { width: "100%", height: "100%", fill: page.background } },
  ];
  for (const shape of chart.shapes) {
    switch (shape.kind) {
      case "line":
        out.push({ name: "line", attributes: { x1: shape.x1, y1: shape.y1, x2: shape.x2, y2: shape.y2, ...stroke(shape.stroke) } });
        break;
      case "frame":
        out.push({
          name: "rect",
          attributes: { x: shape.x, y: shape.y, width: shape.width, height: shape.height, fill: "none", ...stroke(shape.stroke) },
        });
        break;
      case "polyline":
        out.push({
          name: "polyline",
          attributes: { points: shape.points.map((p) => `${p.x},${p.y}`).join(" "), fill: "none", ...stroke(shape.stroke) },
        });
        break;
      case "marker":
        out.push({
          name: "circle",
          attributes: { cx: shape.x, cy: shape.y, r: shape.radius, fill: shape.fill ?? "none", ...(shape.stroke ? stroke(shape.stroke) : {}) },
        });
        break;
      case "label": {
        const attributes: Attributes =
          shape.rotation !== 0 ? { transform: `translate(${shape.x},${shape.y}) rotate(${shape.rotation})` } : { x: shape.x, y: shape.y };
        if (shape.anchor) attributes["text-anchor"] = shape.anchor;
        if (shape.size !== undefined) attributes["font-size"] = shape.size;
        if (shape.colour) attributes.fill = shape.colour;
        if (shape.bold) attributes["font-weight"] = "bold";
        out.push({ name: "text", attributes, spans: spans(shape.text, shape.size ?? page.fontSize) });
        break;
      }
    }
  }
  return out;
}

// What each chart was last painted with, so that a repaint compares values
// rather than reading the DOM back.
const painted = new WeakMap<SVGSVGElement, Shape[]>();

// Sets exactly `attributes` on `e`, which holds `before`; touches none that keeps its value.
function setAttributes(e: Element, attributes: Attributes, before: Attributes): void {
  for (const name of Object.keys(before)) if (!(name in attributes)) e.removeAttribute(name);
  for (const [key, value] of Object.entries(attributes)) {
    const was = before[key];
    if (was !== value && (was === undefined || String(was) !== String(value))) e.setAttribute(key, String(value));
  }
}

// What tells one shape from another when the chart changes: its kind and its
// colours. A mark that comes or goes, such as the trial thickness's line and
// label, then shifts no element of the shapes after it onto another kind.
function key({ name, attributes }: Shape): string {
  return `${name} ${attributes.stroke ?? ""} ${attributes.fill ?? ""} ${attributes["font-size"] ?? ""}`;
}

// For each of `wanted`, the index in `before` of the shape whose element it
// takes, or -1 for a new element: the longest run of shapes of the same key
// in both, in order. The trial thickness's mark, gone where it meets the
// thinnest, then leaves every marker after it on its own element, which
// keeps its attributes, instead of moving each onto its neighbour's.
function pairByKey(before: string[], wanted: string[]): number[] {
  const columns = wanted.length + 1;
  // common[i * columns + j]: the longest common run of before[i..] and wanted[j..].
  const common = new Uint16Array((before.length + 1) * columns);
  for (let i = before.length - 1; i >= 0; --i) {
    for (let j = wanted.length - 1; j >= 0; --j) {
      common[i * columns + j] =
        before[i] === wanted[j] ? common[(i + 1) * columns + j + 1] + 1 : Math.max(common[(i + 1) * columns + j], common[i * columns + j + 1]);
    }
  }
  const paired = new Array<number>(wanted.length).fill(-1);
  for (let i = 0, j = 0; i < before.length && j < wanted.length; ) {
    if (before[i] === wanted[j]) paired[j++] = i++;
    else if (common[(i + 1) * columns + j] >= common[i * columns + j + 1]) ++i;
    else ++j;
  }
  return paired;
}

const markupEscapes: Record<string, string> = { "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" };

// A text as markup, within an element or a quoted attribute.
function escaped(text: string): string {
  return text.replace(/[&<>"]/g, (c) => markupEscapes[c]);
}

// A shape as markup, for a chart's first paint: the parser builds the
// chart's hundred elements for less than a call into the DOM for each element
// and attribute costs (about 2 ms of 15 with the CPU throttled 4×).
function markup({ name, attributes, text, spans }: Shape): string {
  let out = `<${name}`;
  for (const [key, value] of Object.entries(attributes)) out += ` ${key}="${escaped(String(value))}"`;
  out += ">";
  if (text !== undefined) out += escaped(text);
  for (const span of spans ?? []) out += span.attributes ? markup({ name: "tspan", attributes: span.attributes, text: span.text }) : escaped(span.text);
  return `${out}</${name}>`;
}

// Gives `e`, which shows `was`, the attributes and text of `shape`.
function update(e: Element, was: Shape, shape: Shape): void {
  setAttributes(e, shape.attributes, was.attributes);
  if (shape.text !== undefined && shape.text !== was.text) e.textContent = shape.text;
  if (shape.spans && !sameSpans(was.spans, shape.spans)) setSpans(e, shape.spans);
}

// Paints `chart` into `svg` (a new one where none is given). The shapes that
// begin and end the chart as before keep their elements; between them an
// element is kept for each shape of its key that stays, in order, and the
// others come and go.
export function paintChart(chart: ChartModel, svg?: SVGSVGElement): SVGSVGElement {
  const target = svg ?? (document.createElementNS(svgNs, "svg") as SVGSVGElement);
  const [root, ...wanted] = shapes(chart);
  const last = painted.get(target);
  painted.set(target, [root, ...wanted]);
  if (!last) {
    setAttributes(target, root.attributes, {});
    target.innerHTML = wanted.map(markup).join("");
    return target;
  }
  const [rootBefore, ...before] = last;
  setAttributes(target, root.attributes, rootBefore.attributes);
  const children = [...target.children];
  const both = Math.min(before.length, wanted.length);
  let head = 0;
  while (head < both && key(before[head]) === key(wanted[head])) ++head;
  let tail = 0;
  while (tail < both - head && key(before[before.length - 1 - tail]) === key(wanted[wanted.length - 1 - tail])) ++tail;
  for (let i = 0; i < head; ++i) update(children[i], before[i], wanted[i]);
  for (let i = 1; i <= tail; ++i) update(children[children.length - i], before[before.length - i], wanted[wanted.length - i]);
  const middleBefore = before.slice(head, before.length - tail);
  const middleWanted = wanted.slice(head, wanted.length - tail);
  const middle = children.slice(head, children.length - tail);
  const paired = pairByKey(middleBefore.map(key), middleWanted.map(key));
  const kept = new Set(paired);
  middle.forEach((e, i) => kept.has(i) || e.remove());
  // From the last shape back, each new element goes before the one after it.
  let next = children[children.length - tail] ?? null;
  for (let j = middleWanted.length - 1; j >= 0; --j) {
    const shape = middleWanted[j];
    const i = paired[j];
    let e: Element;
    if (i >= 0) {
      e = middle[i];
      update(e, middleBefore[i], shape);
    } else {
      e = document.createElementNS(svgNs, shape.name);
      target.insertBefore(e, next);
      update(e, { name: shape.name, attributes: {} }, shape);
    }
    next = e;
  }
  return target;
}
