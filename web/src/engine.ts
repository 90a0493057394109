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

export interface ResultFieldInfo {
  key: string;
  meaning: string;
  unit: string;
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

export interface Warning {
  subject: string;
  message: string;
  alwaysWarns: boolean;
}

export interface Check {
  result?: Record<string, string | boolean>;
  margin?: string;
  marginLine?: string;
  outsideMethod?: boolean;
  verdict?: string;
  warnings?: Warning[];
  error?: CalculationFault;
}

export interface DesignRow {
  slabThickness: string;
  tempStressCoefficient: string;
  bxSource: "trial" | "reading" | "interpolated" | "nearest";
  bxLowerReading: string;
  bxUpperReading: string;
  bxAssumed: boolean;
  bxNote: string;
  bxTip: string;
  // What 采用此厚度 says of a row whose Bx was not read for its thickness.
  bxRequest?: string;
  trialThickness: boolean;
  lOverR?: string;
  lOverRTip?: string;
  r?: string;
  sigmaPr?: string;
  sigmaTr?: string;
  combinedStress?: string;
  fr?: string;
  thicknessAdequate?: boolean;
  verdict?: string;
  // Only on the thinnest adequate row.
  thinnestVerdict?: string;
  outsideMethod?: boolean;
  error?: string;
}

export interface BxReading {
  slabThickness: string;
  tempStressCoefficient: string;
}

export interface Design {
  rangeError?: string;
  bxError?: string;
  rows?: DesignRow[];
  thinnestAdequate?: number | null;
  summary?: string;
  bxAssumption?: string;
  bxCheckRequest?: string;
  chart?: string;
  csv?: Uint8Array;
}

export interface SurveyRow {
  vehicle: string;
  axleType: string;
  load: string;
  dailyCount: string;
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

export interface SurveyFile {
  rows?: SurveyRow[];
  askSpacing?: string[];
  error?: string;
}

export interface SurveyConversion {
  rows: ({ delta: string | null; standardAxles: string } | null)[];
  faults: { row: number; column: keyof SurveyRow; message: string }[];
  Ns?: string;
  initialAxleLoads?: string;
  total: string;
}

export interface Report extends MessageBox {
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

// With the message saying where it was written, once it is.
export interface FullReport extends Partial<MessageBox> {
  bytes?: Uint8Array;
  chart?: { svg: string; width: number; height: number };
  error?: CalculationFault;
}

export interface ChartPicture {
  png: Uint8Array;
  width: number;
  height: number;
}

export type ReportRange = { from: string; to: string; step: string; bx: BxReading[] };

export interface FileResult extends Partial<MessageBox> {
  bytes?: Uint8Array;
  input?: DesignInput;
  detail?: string;
}

// The fixed texts of the check, the thickness design, the survey and the
// vehicle picker, as the window shows them.
export interface WorkbenchTexts {
  checkViewTitle: string;
  checkNoValue: string;
  checkFailedVerdict: string;
  checkWarningsTitle: string;
  checkNoWarnings: string;
  checkNoWarningsWithoutResult: string;
  designViewTitle: string;
  rangeFromCaption: string;
  rangeToCaption: string;
  rangeStepCaption: string;
  rangeUnitCaption: string;
  bxReadingsCaption: string;
  bxReadingsTip: string;
  bxReadingsColumns: string[];
  designColumns: string[];
  outsideMethodRowTip: string;
  thinnestRowTip: string;
  failedRowVerdict: string;
  adoptThicknessCaption: string;
  exportTableCaption: string;
  exportChartCaption: string;
  surveyViewTitle: string;
  surveyNote: string;
  surveyDeltaCaption: string;
  surveyStandardAxlesCaption: string;
  surveyNoDelta: string;
  addAxleRowCaption: string;
  removeAxleRowCaption: string;
  addVehicleRowsCaption: string;
  openSurveyCaption: string;
  saveSurveyCaption: string;
  adoptAxleLoadsCaption: string;
  openSurveyTitle: string;
  saveSurveyTitle: string;
  vehiclePickerTitle: string;
  vehiclePickerHint: string;
  vehicleFilterPlaceholder: string;
  vehiclePickerColumns: string[];
  vehicleConfirmedMark: string;
  vehicleCountCaption: string;
  addVehicleCaption: string;
  rearAxleSpacingTitle: string;
  closeRearAxlesAnswer: string;
  apartRearAxlesAnswer: string;
  fullReportTitle: string;
  coverDialogTitle: string;
  coverFields: { key: keyof CoverBlock; caption: string }[];
}

interface RawModule {
  formTable(): FormTable;
  resultFieldTable(): ResultFieldInfo[];
  check(input: DesignInput): Check;
  design(input: DesignInput, from: string, to: string, step: string, bx: BxReading[]): Design;
  axleTypeTable(): string[];
  surveyColumns(): string[];
  convertSurvey(rows: SurveyRow[]): SurveyConversion;
  readSurvey(bytes: Uint8Array, spacings: Record<string, RearAxleSpacing>): SurveyFile;
  vehicleTable(): VehicleInfo[];
  vehicleRows(name: string, spacing: RearAxleSpacing | null, dailyCount: string): SurveyRow[];
  writeSurvey(rows: SurveyRow[], gbk: boolean): Uint8Array | null;
  writeDataFile(input: DesignInput): FileResult;
  readDataFile(bytes: Uint8Array): FileResult;
  report(input: DesignInput): Report;
  fullReport(
    input: DesignInput,
    cover: CoverBlock,
    range: ReportRange | null,
    footerName: string,
    picture: ChartPicture | null,
  ): FullReport;
  about(): MessageBox;
  workbenchTexts(): WorkbenchTexts;
  unfinishedBxReadings(rows: number[]): string;
  timeCalculateDesign(input: DesignInput, runs: number): number;
}

declare global {
  // The emscripten glue, placed before the page's script.
  function createKorvaneModule(): Promise<RawModule>;
}

export class Engine {
  readonly form: FormTable;
  readonly resultFields: ResultFieldInfo[];
  readonly axleTypes: string[];
  readonly surveyColumns: string[];
  readonly texts: WorkbenchTexts;
  private vehicleList: VehicleInfo[] | null = null;

  private constructor(private readonly raw: RawModule) {
    this.form = raw.formTable();
    this.resultFields = raw.resultFieldTable();
    this.axleTypes = raw.axleTypeTable();
    this.surveyColumns = raw.surveyColumns();
    this.texts = raw.workbenchTexts();
  }

  static async load(): Promise<Engine> {
    return new Engine(await createKorvaneModule());
  }

  // The shipped vehicle library, read when it is first needed.
  get vehicles(): VehicleInfo[] {
    return (this.vehicleList ??= this.raw.vehicleTable());
  }

  fields(): FieldInfo[] {
    return this.form.controls.filter((c) => c.field && c.kind !== "label").map((c) => c.field!);
  }

  startupInput(): DesignInput {
    const input: DesignInput = {};
    for (const f of this.fields()) input[f.key] = f.kind === "checkState" ? Number(f.startupValue) : f.startupValue;
    return input;
  }

  check(input: DesignInput): Check {
    return this.raw.check(input);
  }
  design(input: DesignInput, from: string, to: string, step: string, bx: BxReading[]): Design {
    return this.raw.design(input, from, to, step, bx);
  }
  convertSurvey(rows: SurveyRow[]): SurveyConversion {
    return this.raw.convertSurvey(rows);
  }
  readSurvey(bytes: Uint8Array, spacings: Record<string, RearAxleSpacing>): SurveyFile {
    return this.raw.readSurvey(bytes, spacings);
  }
  vehicleRows(name: string, spacing: RearAxleSpacing | null, dailyCount: string): SurveyRow[] {
    return this.raw.vehicleRows(name, spacing, dailyCount);
  }
  writeSurvey(rows: SurveyRow[], gbk: boolean): Uint8Array | null {
    return this.raw.writeSurvey(rows, gbk);
  }
  writeDataFile(input: DesignInput): FileResult {
    return this.raw.writeDataFile(input);
  }
  readDataFile(bytes: Uint8Array): FileResult {
    return this.raw.readDataFile(bytes);
  }
  report(input: DesignInput): Report {
    return this.raw.report(input);
  }
  fullReport(...args: Parameters<RawModule["fullReport"]>): FullReport {
    return this.raw.fullReport(...args);
  }
  about(): MessageBox {
    return this.raw.about();
  }
  // The note on rows of the readings table (numbered from 1) with one cell filled.
  unfinishedBxReadings(rows: number[]): string {
    return this.raw.unfinishedBxReadings(rows);
  }
  timeCalculateDesign(input: DesignInput, runs: number): number {
    return this.raw.timeCalculateDesign(input, runs);
  }
}
