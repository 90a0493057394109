// The page: the form with the live check beside it, the thickness design and
// the survey under them, all fed by one engine; the design's file, kept work
// and commands around them.
import { CheckView } from "./checkView";
import { DesignView } from "./designView";
import { Engine } from "./engine";
import { DesignForm } from "./form";
import { askChoice, download, downloadedTo, openFile, saveFile, showMessage, type WritableFile } from "./files";
import { coverWork, printFullReport, writeFullReport } from "./fullReport";
import { showHelp } from "./help";
import { currentProjectText, ProjectPanel, restoreProjectText } from "./projectPanel";
import { addEditionSwitch, Jtg2011View } from "./jtg2011View";
import { SurveyView } from "./surveyView";
import { WorkStore } from "./workStore";

// The data file the design was last opened from or saved to: its name, the
// file to write back to where the browser gives one, and the inputs it holds.
interface DesignFile {
  name: string;
  file: WritableFile | null;
  savedInput: string;
}

async function start(): Promise<void> {
  const engine = await Engine.load();
  // The states' colours, from the palette the window paints with too.
  for (const [state, { text, background }] of Object.entries(engine.palette)) {
    if (text) document.documentElement.style.setProperty(`--${state}-text`, text);
    if (background) document.documentElement.style.setProperty(`--${state}-background`, background);
  }
  const caption = document.title;
  const form = new DesignForm(engine);
  const inputText = () => JSON.stringify(form.input());
  const designFile: DesignFile = { name: "", file: null, savedInput: inputText() };
  // "<名称> 计算书.Doc": each file the page writes is named after the design's data file.
  const named = (what: string) => {
    const name = designFile.name.replace(/\.hd1$/i, "");
    return name ? `${name} ${what}` : what;
  };
  const check = new CheckView(engine);
  const design = new DesignView(engine, () => form.input(), (input) => form.setInput(input), named);
  const survey = new SurveyView(engine, (value) => form.setInput({ initialAxleLoads: value }), named);
  const projects = new ProjectPanel(engine, form, design, survey);

  const store = new WorkStore("korvane.work");
  store.register("input", { save: () => form.input(), restore: (input) => form.setInput(input) });
  store.register<Omit<DesignFile, "file">>("designFile", {
    save: () => ({ name: designFile.name, savedInput: designFile.savedInput }),
    restore: ({ name, savedInput }) => Object.assign(designFile, { name, savedInput }),
  });
  store.register("design", design.work);
  store.register("survey", survey.work);
  store.register("cover", coverWork);
  store.register("project", { save: currentProjectText, restore: restoreProjectText });
  // Said without a dialog, which would stop the work: a line at the foot of the page.
  const keptNote = Object.assign(document.createElement("p"), { className: "work-note", hidden: true });
  keptNote.setAttribute("role", "status");
  document.body.append(keptNote);
  store.onKeptChange = (failure) => {
    keptNote.hidden = failure === null;
    keptNote.textContent = failure === null ? "" : `浏览器未能保留当前的工作（${failure}）：关闭页面之前，请保存数据文件和轴载表。`;
  };

  const unsaved = () => (projects.isActive() ? projects.hasUnsavedChanges() : inputText() !== designFile.savedInput);
  // As the window's title: the file's name and a mark for unsaved changes.
  // A project's title names the project and its section.
  const showTitle = () => {
    const changed = unsaved();
    const project = projects.title();
    const title = project
      ? `${project} - ${caption}`
      : !designFile.name && !changed
        ? caption
        : `${designFile.name || "无标题"}${changed ? " *" : ""} - ${caption}`;
    if (document.title !== title) document.title = title;
  };
  projects.onChange(() => {
    showTitle();
    store.changed();
  });
  const refresh = () => {
    check.show(engine.check(form.input()));
    design.refresh();
    projects.inputsChanged();
    showTitle();
    store.changed();
  };
  form.onChange(refresh);
  survey.onChange = () => store.changed();
  design.onChange = () => store.changed();
  addEventListener("beforeunload", (e) => {
    if (unsaved()) e.preventDefault();
  });

  const saved = (name: string, file: WritableFile | null) => {
    Object.assign(designFile, { name, file, savedInput: inputText() });
    showTitle();
    store.changed();
  };
  const save = async (asNew: boolean): Promise<boolean> => {
    if (projects.isActive()) return projects.save();
    const file = engine.writeDataFile(form.input());
    if (!file.bytes) {
      await showMessage(file as Required<typeof file>);
      return false;
    }
    const request = {
      bytes: file.bytes,
      suggestedName: designFile.name || "设计.hd1",
      description: "路面厚度计算",
      extension: ".hd1",
      type: "application/octet-stream",
      target: asNew ? null : designFile.file,
    };
    const where = await saveFile(request, asNew ? "另存为" : "保存");
    if (where) saved(where.name, where.file);
    return where !== null;
  };
  // Whether the work may be replaced: saved first, or let go, as the engineer answers.
  const settleUnsaved = async (): Promise<boolean> => {
    if (projects.isActive()) return projects.settle();
    if (!unsaved()) return true;
    const answer = await askChoice(
      { boxTitle: caption, boxText: `设计输入已改动，尚未保存。\r是否保存对“${designFile.name || "无标题"}”的更改？` },
      [
        { value: "save", caption: "保存" },
        { value: "discard", caption: "不保存" },
        { value: "", caption: "取消" },
      ],
    );
    if (answer === "save") return save(false);
    return answer === "discard";
  };
  const openDataFile = async (name: string, bytes: Uint8Array, file: WritableFile | null) => {
    const read = engine.readDataFile(bytes);
    if (!read.input) return showMessage(read as Required<typeof read>);
    form.setInput(read.input);
    projects.startSingle(name);
    saved(name, file);
  };
  const reportRequest = () => ({ ...design.shownRange(), survey: survey.adoptedRows() });
  const reportName = () => engine.fullReportName(designFile.name);

  const commands: Record<string, () => Promise<unknown>> = {
    async calculate() {
      const fileName = named("计算书.Doc");
      const report = engine.report(form.input(), downloadedTo(fileName));
      if (report.error) return showMessage(report.error);
      download(report.bytes!, fileName, "application/msword");
      await showMessage({ boxText: report.boxText!, boxTitle: report.boxTitle! });
    },
    save: () => save(false),
    saveAs: () => save(true),
    async open() {
      // A project asks once the file is read, as its panel's own 打开项目 does.
      if (!projects.isActive() && !(await settleUnsaved())) return;
      const picked = await openFile(".hd1,.kvproj", "路面厚度计算或项目");
      if (!picked) return;
      if (/\.kvproj$/i.test(picked.name)) return projects.openBytes(picked.name, picked.bytes);
      if (projects.isActive() && !(await projects.settle())) return;
      await openDataFile(picked.name, picked.bytes, picked.file);
    },
    async project() {
      projects.show();
    },
    fullReport: () => writeFullReport(engine, form.input(), reportRequest(), reportName()),
    printReport: () => printFullReport(engine, form.input(), reportRequest(), reportName()),
    about: () => showMessage(engine.about()),
    help: () => showHelp(engine.texts),
  };
  for (const [name, button] of form.commandButtons) button.addEventListener("click", () => commands[name]());
  const commandButton = (command: string, caption: string, title: string) => {
    const button = document.createElement("button");
    button.type = "button";
    button.dataset.command = command;
    button.textContent = caption;
    button.title = title;
    button.addEventListener("click", () => commands[command]());
    return button;
  };
  form.commandButtons.get("save")!.after(commandButton("saveAs", "另存为…", "以新的名称保存数据文件（Ctrl+Shift+S）"));
  // The document commands, at the end of the check's verdict line.
  check.addCommand(commandButton("fullReport", "完整计算书…", "封面、各步计算、板厚设计表与图，Word 文档"));
  check.addCommand(commandButton("printReport", "打印完整计算书…", "打印完整计算书，或存为 PDF（Ctrl+P）"));
  check.addCommand(commandButton("project", "项目…", "路段与方案、方案比较表、项目计算书"));
  check.addCommand(commandButton("help", "帮助", "使用说明（F1）"));

  // The window's shortcuts that a browser lets a page take, and Ctrl+P,
  // which prints the complete report rather than the screen.
  const shortcuts: Record<string, string> = {
    F5: "calculate",
    "Ctrl+s": "save",
    "Ctrl+Shift+s": "saveAs",
    "Ctrl+o": "open",
    "Ctrl+p": "printReport",
    F1: "help",
  };
  document.addEventListener("keydown", (e) => {
    if (document.querySelector("dialog[open]") || document.body.dataset.edition === "2011") return;
    const modifiers = e.ctrlKey ? (e.shiftKey ? "Ctrl+Shift+" : "Ctrl+") : "";
    const command = shortcuts[modifiers + (e.key.length === 1 ? e.key.toLowerCase() : e.key)];
    if (!command) return;
    e.preventDefault();
    commands[command]();
  });

  // A file dropped onto the page opens as what its extension says.
  const drops: Record<string, (name: string, bytes: Uint8Array, file: WritableFile | null) => Promise<unknown>> = {
    ".hd1": async (name, bytes, file) => (await settleUnsaved()) && openDataFile(name, bytes, file),
    ".csv": (name, bytes) => survey.openBytes(bytes),
    ".kvproj": async (name, bytes) => (projects.isActive() || (await settleUnsaved())) && projects.openBytes(name, bytes),
  };
  document.addEventListener("dragover", (e) => {
    if (e.dataTransfer?.types.includes("Files")) e.preventDefault();
  });
  document.addEventListener("drop", (e) => {
    const item = [...(e.dataTransfer?.items ?? [])].find((i) => i.kind === "file");
    if (!item) return;
    e.preventDefault();
    const dropped = item.getAsFile()!;
    const open = drops[/\.[^.]*$/.exec(dropped.name.toLowerCase())?.[0] ?? ""];
    if (!open) {
      void showMessage({ boxTitle: caption, boxText: `“${dropped.name}”不是数据文件（.hd1）、轴载表（.csv）或项目文件（.kvproj）` });
      return;
    }
    // The handle is asked for within the event; it lets 保存 write the file back.
    const handle = (item as { getAsFileSystemHandle?: () => Promise<unknown> }).getAsFileSystemHandle?.();
    void (async () => {
      const file = ((await handle?.catch(() => null)) ?? null) as WritableFile | null;
      await open(dropped.name, new Uint8Array(await dropped.arrayBuffer()), file?.createWritable ? file : null);
    })();
  });

  document.getElementById("app")!.replaceChildren(projects.element, form.element, check.element, design.element, survey.element);
  const show2011 = addEditionSwitch(document.getElementById("app")!, () => {
    const view = new Jtg2011View(engine);
    view.onSaveToProject(() => projects.saveFrom2011(view));
    return view;
  });
  projects.open2011With(show2011);
  refresh();
  document.body.dataset.ready = String(performance.now());

  // The work the last visit left, offered back.
  const kept = store.kept();
  if (kept && JSON.stringify(kept) !== JSON.stringify(store.snapshot())) {
    const answer = await askChoice({ boxTitle: caption, boxText: "浏览器中保留着上次未完成的工作。" }, [
      { value: "continue", caption: "继续上次的工作" },
      { value: "restart", caption: "重新开始" },
    ]);
    if (answer !== "restart") {
      store.restore(kept);
      refresh();
    }
  }
  store.start();
}

start().catch((e) => {
  document.getElementById("app")!.textContent = `程序未能启动：${e}`;
  throw e;
});
