// The one typed door to the engine. UI modules see these types and calls
// only; the embind module behind them is loaded here and nowhere else.

export type DesignInput = Record<string, string | number>;

export interface FieldInfo {
  key: string;
  kind: "text" | "choice" | "checkState";
  caption: string;
  unit: string;
  startupValue: string;
  choices: string[];
}

export interface ControlInfo {
  name: string;
  kind: "frame" | "label" | "textBox" | "dropDown" | "checkBox" | "button" | "creditLabel";
  caption: string;
  frame: string;
  left: number;
  top: number;
  width: number;
  height: number;
  tabIndex: number;
  command?: "calculate" | "save" | "open" | "about";
  field?: FieldInfo;
}

export interface FormTable {
  controls: ControlInfo[];
  clientWidth: number;
  clientHeight: number;
}

export interface MessageBox {
  boxText: string;
  boxTitle: string;
}

export interface CalculationFault extends MessageBox {
  kind: string;
  stage: string;
  message: string;
}

// The workbench's view models, each as the module declares it (structFields).
export type RowState = "plain" | "adequate" | "inadequate" | "outside" | "failed" | "thinnest" | "assumed";

export interface FormFieldView {
  field: string;
  tip: string;
  readingNote?: string;
  enabled: boolean;
}

export interface CheckLine {
  field: string;
  caption: string;
  meaning: string;
  symbol: string;
  unit: string;
  key: boolean;
}

export interface ShownValue {
  shown: string;
  full: string;
}

export interface CheckView {
  computed: boolean;
  values: ShownValue[];
  verdict: string;
  adequate: boolean;
  verdictState: RowState;
  marginLine: string;
  error: string;
  errorBox: MessageBox;
  warnings: string[];
  noWarnings: string;
}

export interface DesignRangeTexts {
  from: string;
  to: string;
  step: string;
}

export interface BxReadingText {
  slabThickness: string;
  tempStressCoefficient: string;
}

export interface Adoption {
  slabThickness: string;
  tempStressCoefficient?: string;
  readingRequest?: MessageBox;
}

export interface DesignRowView {
  cells: string[];
  state: RowState;
  bxAssumed: boolean;
  tip: string;
  lOverRTip: string;
  bxTip: string;
}

export interface DesignView {
  shown: boolean;
  rangeError: string;
  bxProblem: string;
  bxProblemState: RowState;
  summary: string;
  bxSummary: string;
  bxSummaryAssumed: boolean;
  rows: DesignRowView[];
  thinnest?: number;
  adoption?: Adoption;
}

export interface ChartStroke {
  colour: string;
  width: number;
  dashes: number[];
}

export interface ChartLine {
  x1: number;
  y1: number;
  x2: number;
  y2: number;
  stroke: ChartStroke;
}

export interface ChartFrame {
  x: number;
  y: number;
  width: number;
  height: number;
  stroke: ChartStroke;
}

export interface ChartPoint {
  x: number;
  y: number;
}

export interface ChartPolyline {
  points: ChartPoint[];
  stroke: ChartStroke;
}

export interface ChartMarker {
  x: number;
  y: number;
  radius: number;
  fill?: string;
  stroke?: ChartStroke;
}

export interface ChartLabel {
  x: number;
  y: number;
  text: string;
  anchor?: "start" | "middle" | "end";
  size?: number;
  colour?: string;
  bold: boolean;
  rotation: number;
}

export type ChartShape =
  | ({ kind: "line" } & ChartLine)
  | ({ kind: "frame" } & ChartFrame)
  | ({ kind: "polyline" } & ChartPolyline)
  | ({ kind: "marker" } & ChartMarker)
  | ({ kind: "label" } & ChartLabel);

export interface ChartPage {
  width: number;
  height: number;
  title: string;
  background: string;
  fontFamilies: string[];
  fontSize: number;
  textColour: string;
}

export interface ChartModel {
  page: ChartPage;
  shapes: ChartShape[];
}

// The box the chart beside the design table is laid out for, in CSS pixels.
export interface ChartSize {
  width: number;
  height: number;
}

export interface PageDesign {
  view: DesignView;
  chart?: ChartModel;
}

export interface AxleGroupText {
  vehicle: string;
  axleType: string;
  load: string;
  dailyCount: string;
}

export interface SurveyRowView {
  delta: string;
  deltaTip: string;
  standardAxles: string;
  standardAxlesTip: string;
}

export interface SurveyCellFault {
  row: number;
  column: keyof AxleGroupText;
  message: string;
}

export interface SurveyView {
  rows: SurveyRowView[];
  faults: SurveyCellFault[];
  total: string;
  initialAxleLoads?: string;
}

// A row converted on its own: what it shows, its bad cells (`row` counting in
// the list converted) and its standard axles, none for a row with a bad cell.
export interface SurveyRowConversion {
  shown: SurveyRowView;
  faults: SurveyCellFault[];
  standardAxles?: number;
}

export interface SurveySlice {
  rows: AxleGroupText[];
  conversions: SurveyRowConversion[];
}

export interface SurveyTotal {
  total: string;
  initialAxleLoads?: string;
}

export interface ReportRequest {
  range?: DesignRangeTexts;
  bxReadings: BxReadingText[];
  survey?: AxleGroupText[];
  footerName: string;
  // Where the file went, for the completion message; the footer's name if not given.
  where?: string;
}

export type RearAxleSpacing = "close" | "apart";

export interface VehicleInfo {
  name: string;
  status: string;
  confirmed: boolean;
  groups: string;
  sources: string;
  // Rear axles whose spacing is not stated, and which groups to take for them.
  unspaced?: string;
  spacingQuestion?: string;
}

// A survey file read: its rows, by vehicle or not, wait in the module for
// surveyFileRows.
export interface SurveyFile {
  rowCount?: number;
  askSpacing?: string[];
  error?: string;
}

export interface Report extends Partial<MessageBox> {
  bytes?: Uint8Array;
  fileName?: string;
  error?: CalculationFault;
}

export interface CoverBlock {
  project: string;
  section: string;
  designer: string;
  checker: string;
  reviewer: string;
  date: string;
}

// The complete report's chart for the browser to draw, at its printed size.
export interface ChartToDraw {
  svg: string;
  width: number;
  height: number;
}

// With the message saying where it was written, once it is.
export interface FullReport extends Partial<MessageBox> {
  bytes?: Uint8Array;
  html?: string;
  chart?: ChartToDraw;
  error?: MessageBox;
}

export interface ChartPicture {
  png: Uint8Array;
  width: number;
  height: number;
}

export interface FileResult extends Partial<MessageBox> {
  bytes?: Uint8Array;
  input?: DesignInput;
  detail?: string;
}

export interface CoverField {
  key: keyof CoverBlock;
  caption: string;
  maxLength: number; // characters, as the report counts them
  capText: string; // the cap, said when a paste or keystroke goes beyond it
  cutText: string; // said when a remembered text is shown cut
}

// The colours of each state, for the page's style sheet.
export interface StateColours {
  text: string;
  background: string;
}
export type Palette = Record<RowState | "bad-cell" | "selected-bad-cell" | "computed-cell", StateColours>;

// What the page reads once, before it can show the form: the form, the
// check's lines, the default range, the colours of each state, the survey's
// axle types and columns, a field's maxlength, and the workbench's fixed
// texts by their names in the core, its lists of captions and the cover's fields.
export interface StartupTables {
  form: FormTable;
  checkLines: CheckLine[];
  defaultRange: DesignRangeTexts;
  palette: Palette;
  axleTypes: string[];
  surveyColumns: string[];
  fieldLengthLimit: number;
  texts: Readonly<Record<string, string>>;
  lists: Readonly<Record<string, readonly string[]>>;
  coverFields: CoverField[];
}

// A project: its cover and its sections, each with its alternatives, every
// input as typed (ProjectFile in the core).
export interface ProjectAlternative {
  name: string;
  edition: number; // 2002 or 2011
  input: DesignInput;
  range?: DesignRangeTexts;
  bxReadings: BxReadingText[];
  // The survey's rows in order, by axle or by vehicle, and how the models
  // without stated rear-axle spacing were grouped.
  surveyRows: AxleGroupText[];
  rearAxleChoices: Record<string, RearAxleSpacing>;
  nsFromSurvey: boolean;
  inputs2011: Record<string, string>;
}

export interface ProjectSection {
  name: string;
  station: string;
  note: string;
  alternatives: ProjectAlternative[];
  chosen: number;
}

export interface Project {
  cover: CoverBlock;
  sections: ProjectSection[];
}

export interface ProjectFileResult extends Partial<MessageBox> {
  bytes?: Uint8Array;
  project?: Project;
}

// The comparison table: a row per section and alternative, its cells as the
// checker prints them.
export interface ComparisonRowCells {
  section: number;
  alternative: number;
  chosen: boolean;
  state: RowState;
  cells: string[];
}

export interface ProjectComparison {
  columns: string[];
  verdictColumn: number;
  rows: ComparisonRowCells[];
}

// With the charts to draw when no pictures were given.
export interface ProjectReport extends Partial<MessageBox> {
  bytes?: Uint8Array;
  charts?: ChartToDraw[];
  error?: MessageBox;
}

// The check by the method of JTG D40-2011: every input a typed text under the checker's key.
export type Jtg2011Input = Record<string, string>;

export interface Jtg2011Choice {
  value: string;
  caption: string;
}

export interface Jtg2011Field {
  key: string;
  caption: string;
  unit: string;
  kind: "number" | "choice" | "layers" | "text";
  choices: Jtg2011Choice[];
  tip: string;
  fromStandard: boolean;
}

export interface Jtg2011Group {
  title: string;
  fields: Jtg2011Field[];
}

export interface Jtg2011FieldState {
  key: string;
  enabled: boolean;
  mark?: string;
}

export interface Jtg2011CheckValue {
  key: string;
  caption: string;
  unit: string;
  shown: string;
  full: string;
}

export interface Jtg2011LimitState {
  key: string;
  title: string;
  line: string;
  adequate: boolean;
  state: RowState;
}

export interface Jtg2011CheckView {
  computed: boolean;
  values: Jtg2011CheckValue[];
  limitStates: Jtg2011LimitState[];
  verdict: string;
  adequate: boolean;
  verdictState: RowState;
  traffic: string;
  error: string;
  errorBox: MessageBox;
  warnings: string[];
  noWarnings: string;
}

export interface Jtg2011DesignRow {
  cells: string[];
  state: RowState;
  tip: string;
}

export interface Jtg2011DesignView {
  shown: boolean;
  rangeError: string;
  inputError: string;
  summary: string;
  rows: Jtg2011DesignRow[];
  thinnest?: number;
  adoption?: string;
}

export interface Jtg2011Design {
  view: Jtg2011DesignView;
  chart?: ChartModel;
}

export type StructFields = Record<string, { name: string; optional: boolean }[]>;

interface RawModule {
  // The tables read at start-up come as JSON text too.
  startupTables(): JsonView;
  structFields(): StructFields;
  // What a keystroke asks for comes as JSON text: one string crosses, not an object member by member.
  fieldViews(input: DesignInput): JsonView;
  check(input: DesignInput): JsonView;
  design(input: DesignInput, range: DesignRangeTexts, readings: BxReadingText[], selected: string, chartSize: ChartSize): JsonView;
  designChart(input: DesignInput, range: DesignRangeTexts, readings: BxReadingText[], chartSize: ChartSize | null): string;
  designCsv(input: DesignInput, range: DesignRangeTexts, readings: BxReadingText[]): Uint8Array;
  convertSurvey(rows: AxleGroupText[]): SurveyView;
  convertSurveyRows(rows: AxleGroupText[]): SurveyRowConversion[];
  surveyTotal(Ns: number | null, faults: number, rows: number): SurveyTotal;
  surveyFileRows(from: number, to: number): SurveySlice;
  newSurveyRow(): AxleGroupText;
  readSurvey(bytes: Uint8Array, spacings: Record<string, RearAxleSpacing>): SurveyFile;
  vehicleTable(): VehicleInfo[];
  vehicleFilter(filter: string): boolean[];
  vehicleRows(name: string, spacing: RearAxleSpacing | null, dailyCount: string): AxleGroupText[];
  writeSurvey(rows: AxleGroupText[], gbk: boolean): Uint8Array | null;
  writeDataFile(input: DesignInput): FileResult;
  readDataFile(bytes: Uint8Array): FileResult;
  report(input: DesignInput, where: string): Report;
  fullReport(input: DesignInput, cover: CoverBlock, request: ReportRequest, picture: ChartPicture | null): FullReport;
  fullReportHtml(input: DesignInput, cover: CoverBlock, request: ReportRequest): FullReport;
  fullReportName(dataFile: string): string;
  coverWithToday(cover: CoverBlock): CoverBlock;
  coverFieldKept(remembered: string): string;
  readProject(bytes: Uint8Array): ProjectFileResult;
  writeProject(project: Project): ProjectFileResult;
  compareProject(project: Project): ProjectComparison;
  alternativeNotInForm(section: ProjectSection, alternative: ProjectAlternative): string;
  projectFullReport(project: Project, footerName: string, pictures: ChartPicture[] | null): ProjectReport;
  about(): MessageBox;
  timeCalculateDesign(input: DesignInput, runs: number): number;
  jtg2011Form(): Jtg2011Group[];
  jtg2011FieldStates(input: Jtg2011Input): Jtg2011FieldState[];
  jtg2011Check(input: Jtg2011Input): Jtg2011CheckView;
  jtg2011ResultFields(): string[];
  jtg2011DesignColumns(): string[];
  jtg2011Design(input: Jtg2011Input, range: DesignRangeTexts, selected: string, chartSize: ChartSize): Jtg2011Design;
  jtg2011FullReport(input: Jtg2011Input, cover: CoverBlock, range: DesignRangeTexts, footerName: string, picture: ChartPicture | null): FullReport;
}

declare global {
  // The emscripten glue, placed before the page's script.
  function createKorvaneModule(): Promise<RawModule>;
}

// A JSON answer as a view of its bytes in the module's memory, which holds
// them only until the next call: decoded at once.
type JsonView = Uint8Array;
const utf8 = new TextDecoder();
const jsonText = (view: JsonView): string => utf8.decode(view);

// The JSON a call made at every keystroke last answered, parsed once: most
// keystrokes leave the field tips as they were, and a view skips an answer it
// already shows.
class LastParsed<T> {
  private text: string | null = null;
  private value: T | undefined;

  parse(view: JsonView): T {
    const text = jsonText(view);
    if (text !== this.text) {
      this.value = JSON.parse(text);
      this.text = text;
    }
    return this.value as T;
  }
}

export class Engine {
  readonly form: FormTable;
  readonly checkLines: CheckLine[];
  readonly defaultRange: DesignRangeTexts;
  readonly palette: Palette;
  readonly axleTypes: string[];
  readonly surveyColumns: string[];
  // The maxlength of every field: what a data file's value holds.
  readonly fieldLengthLimit: number;
  readonly texts: Readonly<Record<string, string>>;
  readonly lists: Readonly<Record<string, readonly string[]>>;
  readonly coverFields: CoverField[];
  private vehicleList: VehicleInfo[] | null = null;
  private jtg2011Tables: { form: Jtg2011Group[]; resultFields: string[]; designColumns: string[] } | null = null;
  private readonly lastFieldViews = new LastParsed<FormFieldView[]>();
  private readonly lastCheck = new LastParsed<CheckView>();

  private constructor(private readonly raw: RawModule) {
    const tables: StartupTables = JSON.parse(jsonText(raw.startupTables()));
    this.form = tables.form;
    this.checkLines = tables.checkLines;
    this.defaultRange = tables.defaultRange;
    this.palette = tables.palette;
    this.axleTypes = tables.axleTypes;
    this.surveyColumns = tables.surveyColumns;
    this.fieldLengthLimit = tables.fieldLengthLimit;
    this.texts = tables.texts;
    this.lists = tables.lists;
    this.coverFields = tables.coverFields;
  }

  static async load(): Promise<Engine> {
    return new Engine(await createKorvaneModule());
  }

  // The shipped vehicle library, read when it is first needed.
  get vehicles(): VehicleInfo[] {
    return (this.vehicleList ??= this.raw.vehicleTable());
  }

  // The 2011 form's groups, the keys of every value its check may show, its
  // design table's columns: read when the 2011 view is first shown.
  private get jtg2011(): { form: Jtg2011Group[]; resultFields: string[]; designColumns: string[] } {
    return (this.jtg2011Tables ??= {
      form: this.raw.jtg2011Form(),
      resultFields: this.raw.jtg2011ResultFields(),
      designColumns: this.raw.jtg2011DesignColumns(),
    });
  }
  get jtg2011Form(): Jtg2011Group[] {
    return this.jtg2011.form;
  }
  get jtg2011ResultFields(): string[] {
    return this.jtg2011.resultFields;
  }
  get jtg2011DesignColumns(): string[] {
    return this.jtg2011.designColumns;
  }

  fields(): FieldInfo[] {
    return this.form.controls.filter((c) => c.field && c.kind !== "label").map((c) => c.field!);
  }

  startupInput(): DesignInput {
    const input: DesignInput = {};
    for (const f of this.fields()) input[f.key] = f.kind === "checkState" ? Number(f.startupValue) : f.startupValue;
    return input;
  }

  // The same answer as the last one comes back as the same object, which a
  // view then leaves as it shows it; neither is to be changed by its caller.
  fieldViews(input: DesignInput): readonly FormFieldView[] {
    return this.lastFieldViews.parse(this.raw.fieldViews(input));
  }
  check(input: DesignInput): CheckView {
    return this.lastCheck.parse(this.raw.check(input));
  }
  // The chart laid out for a box of `chartSize`, as the window lays it out for its widget.
  design(input: DesignInput, range: DesignRangeTexts, readings: BxReadingText[], selected: string, chartSize: ChartSize): PageDesign {
    return JSON.parse(jsonText(this.raw.design(input, range, readings, selected, chartSize)));
  }
  // The printed chart's SVG, or that of the chart beside the table for `chartSize`.
  designChart(input: DesignInput, range: DesignRangeTexts, readings: BxReadingText[], chartSize: ChartSize | null = null): string {
    return this.raw.designChart(input, range, readings, chartSize);
  }
  designCsv(input: DesignInput, range: DesignRangeTexts, readings: BxReadingText[]): Uint8Array {
    return this.raw.designCsv(input, range, readings);
  }
  convertSurvey(rows: AxleGroupText[]): SurveyView {
    return this.raw.convertSurvey(rows);
  }
  convertSurveyRows(rows: AxleGroupText[]): SurveyRowConversion[] {
    return this.raw.convertSurveyRows(rows);
  }
  // Rows `from`..`to` of the survey file last read, each converted on its
  // own; the module lets the rows go once the last is taken.
  surveyFileRows(from: number, to: number): SurveySlice {
    return this.raw.surveyFileRows(from, to);
  }
  // The Ns line of a table converted row by row: `Ns` the sum of its rows'
  // standard axles in table order, null while a cell is bad.
  surveyTotal(Ns: number | null, faults: number, rows: number): SurveyTotal {
    return this.raw.surveyTotal(Ns, faults, rows);
  }
  // The row 添加行 adds.
  newSurveyRow(): AxleGroupText {
    return this.raw.newSurveyRow();
  }
  readSurvey(bytes: Uint8Array, spacings: Record<string, RearAxleSpacing>): SurveyFile {
    return this.raw.readSurvey(bytes, spacings);
  }
  // Whether each model of `vehicles` is listed under the filter as typed.
  vehicleFilter(filter: string): boolean[] {
    return this.raw.vehicleFilter(filter);
  }
  vehicleRows(name: string, spacing: RearAxleSpacing | null, dailyCount: string): AxleGroupText[] {
    return this.raw.vehicleRows(name, spacing, dailyCount);
  }
  writeSurvey(rows: AxleGroupText[], gbk: boolean): Uint8Array | null {
    return this.raw.writeSurvey(rows, gbk);
  }
  writeDataFile(input: DesignInput): FileResult {
    return this.raw.writeDataFile(input);
  }
  readDataFile(bytes: Uint8Array): FileResult {
    return this.raw.readDataFile(bytes);
  }
  // The classic report, its completion message saying `where` it went.
  report(input: DesignInput, where: string): Report {
    return this.raw.report(input, where);
  }
  fullReport(...args: Parameters<RawModule["fullReport"]>): FullReport {
    return this.raw.fullReport(...args);
  }
  // The complete report as HTML to print, its chart as vectors.
  fullReportHtml(input: DesignInput, cover: CoverBlock, request: ReportRequest): FullReport {
    return this.raw.fullReportHtml(input, cover, request);
  }
  // The complete report's name without extension, after the data file ("" for none).
  fullReportName(dataFile: string): string {
    return this.raw.fullReportName(dataFile);
  }
  coverWithToday(cover: CoverBlock): CoverBlock {
    return this.raw.coverWithToday(cover);
  }
  // What the cover dialog keeps of a remembered field: within the cap.
  coverFieldKept(remembered: string): string {
    return this.raw.coverFieldKept(remembered);
  }
  readProject(bytes: Uint8Array): ProjectFileResult {
    return this.raw.readProject(bytes);
  }
  writeProject(project: Project): ProjectFileResult {
    return this.raw.writeProject(project);
  }
  compareProject(project: Project): ProjectComparison {
    return this.raw.compareProject(project);
  }
  // Why the form cannot hold the alternative (another edition, a choice not in
  // its list); null when it can.
  alternativeNotInForm(section: ProjectSection, alternative: ProjectAlternative): string | null {
    return this.raw.alternativeNotInForm(section, alternative) || null;
  }
  // The project's complete report (RTF); without `pictures`, the charts to draw first.
  projectFullReport(project: Project, footerName: string, pictures: ChartPicture[] | null): ProjectReport {
    return this.raw.projectFullReport(project, footerName, pictures);
  }
  about(): MessageBox {
    return this.raw.about();
  }
  timeCalculateDesign(input: DesignInput, runs: number): number {
    return this.raw.timeCalculateDesign(input, runs);
  }
  jtg2011FieldStates(input: Jtg2011Input): Jtg2011FieldState[] {
    return this.raw.jtg2011FieldStates(input);
  }
  jtg2011Check(input: Jtg2011Input): Jtg2011CheckView {
    return this.raw.jtg2011Check(input);
  }
  // The chart laid out for a box of `chartSize`, as the 2002 design's.
  jtg2011Design(input: Jtg2011Input, range: DesignRangeTexts, selected: string, chartSize: ChartSize): Jtg2011Design {
    return this.raw.jtg2011Design(input, range, selected, chartSize);
  }
  jtg2011FullReport(...args: Parameters<RawModule["jtg2011FullReport"]>): FullReport {
    return this.raw.jtg2011FullReport(...args);
  }
}
