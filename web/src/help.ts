// 帮助: the program's manual page, which the build writes as HTML with mandoc
// from its scdoc source and web/build.mjs inlines as the text of
// <script type="text/html" id="manual">: parsed only when help is opened.
export function showHelp(texts: Readonly<Record<string, string>>): Promise<void> {
  const dialog = document.createElement("dialog");
  dialog.className = "message-box help";
  dialog.dataset.title = texts.manualTitle;
  const title = Object.assign(document.createElement("h2"), { textContent: dialog.dataset.title });
  // Focusable, so that the keys scroll it.
  const manual = Object.assign(document.createElement("div"), { className: "manual", tabIndex: 0 });
  manual.innerHTML = document.getElementById("manual")!.textContent!;
  const buttons = Object.assign(document.createElement("div"), { className: "buttons" });
  const close = Object.assign(document.createElement("button"), { type: "button", textContent: "关闭" });
  close.addEventListener("click", () => dialog.close());
  buttons.append(close);
  dialog.append(title, manual, buttons);
  document.body.append(dialog);
  dialog.showModal();
  manual.focus();
  return new Promise((resolve) =>
    dialog.addEventListener("close", () => {
      dialog.remove();
      resolve();
    }),
  );
}
