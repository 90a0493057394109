// The page: the form on the left with the survey under it, the live check and
// the thickness design on the right, all fed by one engine.
import { CheckView } from "./checkView";
import { DesignView } from "./designView";
import { Engine } from "./engine";
import { DesignForm } from "./form";
import { download, pickFile, saveFile, showMessage } from "./files";
import { writeFullReport } from "./fullReport";
import { showHelp } from "./help";
import { addEditionSwitch, Jtg2011View } from "./jtg2011View";
import { SurveyView } from "./surveyView";

async function start(): Promise<void> {
  const engine = await Engine.load();
  // The states' colours, from the palette the window paints with too.
  for (const [state, { text, background }] of Object.entries(engine.palette)) {
    if (text) document.documentElement.style.setProperty(`--${state}-text`, text);
    if (background) document.documentElement.style.setProperty(`--${state}-background`, background);
  }
  const form = new DesignForm(engine);
  const check = new CheckView(engine);
  const design = new DesignView(engine, () => form.input(), (input) => form.setInput(input));
  const survey = new SurveyView(engine, (value) => form.setInput({ initialAxleLoads: value }));

  const refresh = () => {
    check.show(engine.check(form.input()));
    design.refresh();
  };
  form.onChange(refresh);

  let lastDataFile = "设计.hd1";
  // The complete report is named after the data file saved or opened.
  let dataFileChosen = false;
  const commands: Record<string, () => Promise<void>> = {
    async calculate() {
      const report = engine.report(form.input());
      if (report.error) return showMessage(report.error);
      download(report.bytes!, report.fileName!, "application/msword");
      await showMessage({ boxText: report.boxText!, boxTitle: report.boxTitle! });
    },
    async save() {
      const file = engine.writeDataFile(form.input());
      if (!file.bytes) return showMessage(file as Required<typeof file>);
      const saved = await saveFile({
        bytes: file.bytes,
        suggestedName: lastDataFile,
        description: "路面厚度计算",
        extension: ".hd1",
        type: "application/octet-stream",
      });
      if (saved) [lastDataFile, dataFileChosen] = [saved, true];
    },
    async open() {
      const picked = await pickFile(".hd1");
      if (!picked) return;
      const file = engine.readDataFile(picked.bytes);
      if (!file.input) return showMessage(file as Required<typeof file>);
      form.setInput(file.input);
      [lastDataFile, dataFileChosen] = [picked.name, true];
    },
    async fullReport() {
      const baseName = engine.fullReportName(dataFileChosen ? lastDataFile : "");
      await writeFullReport(engine, form.input(), { ...design.shownRange(), survey: survey.adoptedRows() }, baseName);
    },
    async about() {
      await showMessage(engine.about());
    },
    help: () => showHelp(engine.texts),
  };
  for (const [name, button] of form.commandButtons) button.addEventListener("click", () => commands[name]());
  // The document commands, at the end of the check's verdict line.
  const addCommand = (command: string, caption: string, title: string) => {
    const button = document.createElement("button");
    button.type = "button";
    button.dataset.command = command;
    button.textContent = caption;
    button.title = title;
    button.addEventListener("click", () => commands[command]());
    check.addCommand(button);
  };
  addCommand("fullReport", "完整计算书…", "封面、各步计算、板厚设计表与图，Word 文档");
  addCommand("help", "帮助", "使用说明（F1）");

  // The window's shortcuts that a browser lets a page take.
  const shortcuts: Record<string, string> = { F5: "calculate", "Ctrl+s": "save", "Ctrl+o": "open", F1: "help" };
  document.addEventListener("keydown", (e) => {
    if (document.querySelector("dialog[open]") || document.body.dataset.edition === "2011") return;
    const key = (e.ctrlKey ? "Ctrl+" : "") + (e.key.length === 1 ? e.key.toLowerCase() : e.key);
    const command = shortcuts[key];
    if (!command) return;
    e.preventDefault();
    commands[command]();
  });

  const left = document.createElement("div");
  left.className = "left";
  left.append(form.element, survey.element);
  const right = document.createElement("div");
  right.className = "right";
  right.append(check.element, design.element);
  document.getElementById("app")!.replaceChildren(left, right);
  addEditionSwitch(document.getElementById("app")!, () => new Jtg2011View(engine));
  refresh();
  document.body.dataset.ready = String(performance.now());
}

start().catch((e) => {
  document.getElementById("app")!.textContent = `程序未能启动：${e}`;
  throw e;
});
