// The few building blocks the workbench's groups share.

// A view repainted at every keystroke writes only what changed: a text or an
// attribute written again, even unchanged, costs the browser a new layout of
// its box or a new look at the element.
export function setText(element: Element, text: string): void {
  if (element.textContent === text) return;
  // A text node changed in place keeps its layout object: one put in its
  // place is styled and attached anew.
  const only = element.firstChild;
  if (text && only && only === element.lastChild && only.nodeType === Node.TEXT_NODE) (only as Text).data = text;
  else element.textContent = text;
}

export function setAttribute(element: Element, name: string, value: string): void {
  if (element.getAttribute(name) !== value) element.setAttribute(name, value);
}

// Calls `resized` with the box of `element` in whole CSS pixels as it is first
// laid out and whenever that changes, not while it is hidden. The observer
// reports after the layout and before the paint, so that what is drawn for
// the box is drawn before any other size is seen.
export function watchBoxSize(element: Element, resized: (width: number, height: number) => void): void {
  let seen = { width: 0, height: 0 };
  new ResizeObserver(([entry]) => {
    const width = Math.floor(entry.contentRect.width);
    const height = Math.floor(entry.contentRect.height);
    if (!width || !height || (width === seen.width && height === seen.height)) return;
    seen = { width, height };
    resized(width, height);
  }).observe(element);
}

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
      return new Promise((resolve) => {
        const settle = settleOnce<boolean>(dialog, (accepted) => resolve(accepted === true));
        // Enter in a field submits through the accepting button, as a click on it does.
        form.addEventListener("submit", (e) => {
          e.preventDefault();
          settle(e.submitter === ok);
        });
        document.body.append(dialog);
        dialog.showModal();
        focus.focus();
      });
    },
  };
}

// Closes and removes a modal dialog and resolves its promise, once: from the
// answer's own event, from Escape, or from whatever else closes it.
export function settleOnce<T>(dialog: HTMLDialogElement, resolve: (value: T | null) => void): (value: T | null) => void {
  const settle = (value: T | null) => {
    if (!dialog.isConnected) return;
    dialog.close();
    dialog.remove();
    resolve(value);
  };
  dialog.addEventListener("cancel", (e) => {
    e.preventDefault();
    settle(null);
  });
  dialog.addEventListener("close", () => settle(null));
  return settle;
}
