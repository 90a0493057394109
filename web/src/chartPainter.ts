// The design chart beside the table, painted from the engine's model of it
// shape by shape, as the window's painter does: the SVG text is made only for
// an export or the enlarged chart. The attributes are the SVG writer's.
import type { ChartModel, ChartStroke } from "./engine";

const svgNs = "http://www.w3.org/2000/svg";

function element(name: string, attributes: Record<string, string | number>): SVGElement {
  const e = document.createElementNS(svgNs, name);
  for (const [key, value] of Object.entries(attributes)) e.setAttribute(key, String(value));
  return e;
}

function stroke({ colour, width, dashes }: ChartStroke): Record<string, string | number> {
  return dashes.length
    ? { stroke: colour, "stroke-width": width, "stroke-dasharray": dashes.join(" ") }
    : { stroke: colour, "stroke-width": width };
}

// Names with a blank in quotes; generic families such as sans-serif bare.
function fontFamilies(families: string[]): string {
  return families.map((f) => (f.includes(" ") ? `'${f}'` : f)).join(", ");
}

export function paintChart(chart: ChartModel): SVGSVGElement {
  const { page } = chart;
  const svg = element("svg", {
    width: page.width,
    height: page.height,
    viewBox: `0 0 ${page.width} ${page.height}`,
    "font-family": fontFamilies(page.fontFamilies),
    "font-size": page.fontSize,
    fill: page.textColour,
  }) as SVGSVGElement;
  const title = element("title", {});
  title.textContent = page.title;
  svg.append(title, element("rect", { width: "100%", height: "100%", fill: page.background }));
  for (const shape of chart.shapes) {
    switch (shape.kind) {
      case "line":
        svg.append(element("line", { x1: shape.x1, y1: shape.y1, x2: shape.x2, y2: shape.y2, ...stroke(shape.stroke) }));
        break;
      case "frame":
        svg.append(
          element("rect", { x: shape.x, y: shape.y, width: shape.width, height: shape.height, fill: "none", ...stroke(shape.stroke) }),
        );
        break;
      case "polyline":
        svg.append(
          element("polyline", {
            points: shape.points.map((p) => `${p.x},${p.y}`).join(" "),
            fill: "none",
            ...stroke(shape.stroke),
          }),
        );
        break;
      case "marker":
        svg.append(
          element("circle", {
            cx: shape.x,
            cy: shape.y,
            r: shape.radius,
            fill: shape.fill ?? "none",
            ...(shape.stroke ? stroke(shape.stroke) : {}),
          }),
        );
        break;
      case "label": {
        const attributes: Record<string, string | number> =
          shape.rotation !== 0
            ? { transform: `translate(${shape.x},${shape.y}) rotate(${shape.rotation})` }
            : { x: shape.x, y: shape.y };
        if (shape.anchor) attributes["text-anchor"] = shape.anchor;
        if (shape.size !== undefined) attributes["font-size"] = shape.size;
        if (shape.colour) attributes.fill = shape.colour;
        if (shape.bold) attributes["font-weight"] = "bold";
        const label = element("text", attributes);
        label.textContent = shape.text;
        svg.append(label);
        break;
      }
    }
  }
  return svg;
}
