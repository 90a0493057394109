// The design chart beside the table, painted from the engine's model of it
// shape by shape, as the window's painter does: the SVG text is made only for
// an export or the enlarged chart. The attributes are the SVG writer's.
// A repaint keeps the chart's elements and changes only the attributes and
// texts that differ: a keystroke that leaves the chart as it was costs no
// style, text layout or paint, and one that moves a curve redraws only it.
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

function sameSpans(a: Span[] | undefined, b: Span[]): boolean {
  return (
    a !== undefined &&
    a.length === b.length &&
    a.every((s, i) => s.text === b[i].text && JSON.stringify(s.attributes) === JSON.stringify(b[i].attributes))
  );
}

// Replaces the label's content with its spans.
function setSpans(e: Element, wanted: Span[]): void {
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
    if (before[key] === undefined || String(before[key]) !== String(value)) e.setAttribute(key, String(value));
  }
}

// Paints `chart` into `svg` (a new one where none is given), reusing each
// element that is already of the kind wanted at its place.
export function paintChart(chart: ChartModel, svg?: SVGSVGElement): SVGSVGElement {
  const { page } = chart;
  const target = svg ?? (document.createElementNS(svgNs, "svg") as SVGSVGElement);
  const [root, ...wanted] = shapes(chart);
  const [rootBefore, ...before] = painted.get(target) ?? [{ name: "svg", attributes: {} }];
  setAttributes(target, root.attributes, rootBefore.attributes);
  wanted.forEach((shape, i) => {
    let e = target.children[i];
    let was = before[i];
    if (was?.name !== shape.name) {
      const fresh = document.createElementNS(svgNs, shape.name);
      if (e) e.replaceWith(fresh);
      else target.append(fresh);
      e = fresh;
      was = { name: shape.name, attributes: {} };
    }
    setAttributes(e, shape.attributes, was.attributes);
    if (shape.text !== undefined && shape.text !== was.text) e.textContent = shape.text;
    if (shape.spans && !sameSpans(was.spans, shape.spans)) setSpans(e, shape.spans);
  });
  while (target.children.length > wanted.length) target.lastElementChild!.remove();
  painted.set(target, [root, ...wanted]);
  return target;
}
