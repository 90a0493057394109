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
