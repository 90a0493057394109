// 按车型添加: a model picked from the shipped library, typing filters the
// list, with its count per day; and the question which groups to take for
// rear axles whose spacing the sources do not state.
import type { Engine, RearAxleSpacing, AxleGroupText, VehicleInfo } from "./engine";
import { formDialog } from "./dom";
import { askChoice } from "./files";

// "close" or "apart" for the model's unspaced rear axles; null when cancelled.
export function askSpacing(engine: Engine, model: VehicleInfo): Promise<RearAxleSpacing | null> {
  const texts = engine.texts;
  return askChoice({ boxText: model.spacingQuestion!, boxTitle: texts.rearAxleSpacingTitle }, [
    { value: "close", caption: texts.closeRearAxlesAnswer },
    { value: "apart", caption: texts.apartRearAxlesAnswer },
    { value: "", caption: "取消" },
  ]) as Promise<RearAxleSpacing | null>;
}

// The chosen model's rows, or null when the picker is cancelled.
export async function pickVehicle(engine: Engine): Promise<AxleGroupText[] | null> {
  const texts = engine.texts;
  const title = texts.vehiclePickerTitle;
  const dialog = formDialog("vehicle-picker", title, title, { name: "addVehicle", caption: texts.addVehicleCaption });
  const add = dialog.ok;
  const note = document.createElement("p");
  note.textContent = texts.vehiclePickerHint;
  const filter = Object.assign(document.createElement("input"), {
    type: "search",
    name: "vehicleFilter",
    placeholder: texts.vehicleFilterPlaceholder,
    autocomplete: "off",
    maxLength: engine.fieldLengthLimit,
  });
  filter.setAttribute("aria-label", "筛选车型");
  const table = document.createElement("table");
  const head = table.createTHead().insertRow();
  for (const c of engine.lists.vehiclePickerColumns) {
    head.append(Object.assign(document.createElement("th"), { textContent: c }));
  }
  // The 来源 keys (V1…V9) are explained where they are shown: every source in
  // the column's tip, a model's own in its cell's.
  const sources = engine.lists.vehicleSources;
  head.cells[3].title = sources.join("\n");
  const sourcesOf = (keys: string) =>
    keys
      .split(" ")
      .map((key) => sources.find((s) => s.startsWith(`${key} `)) ?? key)
      .join("\n");
  const body = table.createTBody();
  for (const model of engine.vehicles) {
    const tr = body.insertRow();
    tr.dataset.vehicle = model.name;
    const status = (model.confirmed ? texts.vehicleConfirmedMark : "") + model.status;
    const cells = [model.name, status, model.groups, model.sources];
    for (const text of cells) tr.insertCell().textContent = text;
    tr.cells[3].title = sourcesOf(model.sources);
    if (model.confirmed) tr.cells[1].className = "confirmed";
  }
  const scroller = document.createElement("div");
  scroller.className = "table-scroller";
  scroller.append(table);
  const countLabel = document.createElement("label");
  const count = Object.assign(document.createElement("input"), {
    type: "text",
    name: "vehicleCount",
    autocomplete: "off",
    maxLength: engine.fieldLengthLimit,
  });
  countLabel.append(texts.vehicleCountCaption, count);

  let chosen: HTMLTableRowElement | null = null;
  const choose = (tr: HTMLTableRowElement | null) => {
    chosen?.classList.remove("chosen");
    chosen = tr;
    chosen?.classList.add("chosen");
    add.disabled = !chosen || !count.value.trim();
  };
  // The first model shown is the one taken, as the window's list does.
  const applyFilter = () => {
    const listed = engine.vehicleFilter(filter.value);
    [...body.rows].forEach((tr, i) => (tr.hidden = !listed[i]));
    if (!chosen || chosen.hidden) choose([...body.rows].find((tr) => !tr.hidden) ?? null);
  };
  filter.addEventListener("input", applyFilter);
  filter.addEventListener("keydown", (e) => {
    if (e.key !== "Enter") return;
    e.preventDefault();
    count.focus();
  });
  body.addEventListener("click", (e) => choose((e.target as HTMLElement).closest("tr")));
  body.addEventListener("dblclick", () => count.focus());
  count.addEventListener("input", () => choose(chosen));
  choose(null);
  applyFilter();

  const added = await dialog.show([note, filter, scroller, countLabel], filter);
  if (!added || !chosen) return null;
  const model = engine.vehicles.find((m) => m.name === (chosen as HTMLTableRowElement).dataset.vehicle)!;
  let spacing: RearAxleSpacing | null = null;
  if (model.unspaced && !(spacing = await askSpacing(engine, model))) return null;
  return engine.vehicleRows(model.name, spacing, count.value.trim());
}
