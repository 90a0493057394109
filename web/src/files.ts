// Files in and out of the page, and the window's message boxes. Nothing here
// leaves the computer: saving hands bytes to the browser, opening reads a
// file the user picked.
import type { MessageBox } from "./engine";

// The window's message box: one OK button, a carriage return starts a line.
export function showMessage(box: MessageBox): Promise<void> {
  const dialog = document.createElement("dialog");
  dialog.className = "message-box";
  dialog.dataset.title = box.boxTitle;
  const title = document.createElement("h2");
  title.textContent = box.boxTitle;
  const text = document.createElement("p");
  text.textContent = box.boxText.replaceAll("\r", "\n");
  const ok = document.createElement("button");
  ok.type = "button";
  ok.textContent = "确定";
  ok.addEventListener("click", () => dialog.close());
  dialog.append(title, text, ok);
  document.body.append(dialog);
  dialog.showModal();
  ok.focus();
  return new Promise((resolve) => {
    dialog.addEventListener("close", () => {
      dialog.remove();
      resolve();
    });
  });
}

export function download(bytes: Uint8Array, fileName: string, type: string): void {
  const url = URL.createObjectURL(new Blob([bytes as BlobPart], { type }));
  const a = document.createElement("a");
  a.href = url;
  a.download = fileName;
  a.click();
  setTimeout(() => URL.revokeObjectURL(url), 0);
}

interface SavePicker {
  showSaveFilePicker?: (options: object) => Promise<{
    name: string;
    createWritable(): Promise<{ write(data: BlobPart): Promise<void>; close(): Promise<void> }>;
  }>;
}

export interface SaveRequest {
  bytes: Uint8Array;
  suggestedName: string;
  description: string;
  extension: string;
  type: string;
}

// Through the browser's saving dialog where it has one, as a download
// elsewhere. Resolves to the name saved under, or null when the user cancelled.
export async function saveFile(request: SaveRequest): Promise<string | null> {
  const picker = (window as unknown as SavePicker).showSaveFilePicker;
  if (!picker) {
    download(request.bytes, request.suggestedName, request.type);
    return request.suggestedName;
  }
  let handle;
  try {
    handle = await picker({
      suggestedName: request.suggestedName,
      types: [{ description: request.description, accept: { [request.type]: [request.extension] } }],
    });
  } catch (e) {
    if (e instanceof DOMException && e.name === "AbortError") return null;
    throw e;
  }
  const writable = await handle.createWritable();
  await writable.write(request.bytes as BlobPart);
  await writable.close();
  return handle.name;
}

// The bytes of a file the user picks, or null when none was picked.
export function pickFile(accept: string): Promise<{ name: string; bytes: Uint8Array } | null> {
  return new Promise((resolve) => {
    const input = document.createElement("input");
    input.type = "file";
    input.accept = accept;
    input.addEventListener("cancel", () => resolve(null));
    input.addEventListener("change", async () => {
      const file = input.files?.[0];
      resolve(file ? { name: file.name, bytes: new Uint8Array(await file.arrayBuffer()) } : null);
    });
    input.click();
  });
}
