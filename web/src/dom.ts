// The few building blocks the workbench's groups share.

// A titled group of the workbench.
export function group(className: string, title: string): HTMLElement {
  const section = document.createElement("section");
  section.className = `group ${className}`;
  const heading = document.createElement("h2");
  heading.textContent = title;
  section.append(heading);
  return section;
}

// A button named for tests and scripts, appended to `parent`.
export function button(parent: HTMLElement, name: string, caption: string, run: () => void): HTMLButtonElement {
  const b = document.createElement("button");
  b.type = "button";
  b.name = name;
  b.textContent = caption;
  b.addEventListener("click", run);
  parent.append(b);
  return b;
}

// A modal dialog with a form and its accepting and cancelling buttons. `show`
// puts `contents` above the buttons, focuses `focus`, and resolves to whether
// the dialog was accepted.
export function formDialog(
  className: string,
  title: string,
  heading: string,
  accept: { name: string; caption: string },
): { ok: HTMLButtonElement; show(contents: Node[], focus: HTMLElement): Promise<boolean> } {
  const dialog = document.createElement("dialog");
  dialog.className = `message-box ${className}`;
  dialog.dataset.title = title;
  const form = document.createElement("form");
  form.method = "dialog";
  const h = Object.assign(document.createElement("h2"), { textContent: heading });
  const buttons = Object.assign(document.createElement("div"), { className: "buttons" });
  const ok = Object.assign(document.createElement("button"), { type: "submit", value: "ok", textContent: accept.caption });
  ok.name = accept.name;
  const cancel = Object.assign(document.createElement("button"), { type: "submit", value: "", textContent: "取消" });
  buttons.append(ok, cancel);
  dialog.append(form);
  return {
    ok,
    show(contents, focus) {
      form.append(h, ...contents, buttons);
      document.body.append(dialog);
      dialog.showModal();
      focus.focus();
      return new Promise((resolve) =>
        dialog.addEventListener("close", () => {
          dialog.remove();
          resolve(dialog.returnValue === "ok");
        }),
      );
    },
  };
}
