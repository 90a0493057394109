// Files in and out of the page, and the window's message boxes. Nothing here
// leaves the computer: saving hands bytes to the browser, opening reads a
// file the user picked.
import type { MessageBox } from "./engine";
import { settleOnce } from "./dom";

// The window's message box: one OK button, a carriage return starts a line.
export async function showMessage(box: MessageBox): Promise<void> {
  await askChoice(box, [{ value: "ok", caption: "确定" }]);
}

// A message box with a button per answer, the first one focused; the
// answer's value, or null when it is dismissed with Escape or 取消. It settles
// as the answer is given rather than on the dialog's close event, which comes
// a task later: whatever follows an answer is in place before the user's next
// keystroke reaches the page.
export function askChoice(box: MessageBox, answers: { value: string; caption: string }[]): Promise<string | null> {
  const dialog = document.createElement("dialog");
  dialog.className = "message-box";
  dialog.dataset.title = box.boxTitle;
  const title = document.createElement("h2");
  title.textContent = box.boxTitle;
  const text = document.createElement("p");
  text.textContent = box.boxText.replaceAll("\r", "\n");
  const buttons = document.createElement("div");
  buttons.className = "buttons";
  dialog.append(title, text, buttons);
  return new Promise((resolve) => {
    const settle = settleOnce(dialog, resolve);
    for (const answer of answers) {
      const b = document.createElement("button");
      b.type = "button";
      b.value = answer.value;
      b.textContent = answer.caption;
      b.addEventListener("click", () => settle(answer.value || null));
      buttons.append(b);
    }
    document.body.append(dialog);
    dialog.showModal();
    (buttons.firstElementChild as HTMLButtonElement).focus();
  });
}

// Where a download goes, as a message says it.
export function downloadedTo(fileName: string): string {
  return `浏览器的下载文件夹中的“${fileName}”`;
}

// A download, and the message that names it and where it went.
export async function downloadWithMessage(bytes: Uint8Array, fileName: string, type: string, title: string): Promise<void> {
  download(bytes, fileName, type);
  await showMessage({ boxText: `文件已写到${downloadedTo(fileName)}`, boxTitle: title });
}

export function download(bytes: Uint8Array, fileName: string, type: string): void {
  const url = URL.createObjectURL(new Blob([bytes as BlobPart], { type }));
  const a = document.createElement("a");
  a.href = url;
  a.download = fileName;
  a.click();
  setTimeout(() => URL.revokeObjectURL(url), 0);
}

// A file the browser lets the page write back to (the File System Access API).
export interface WritableFile {
  name: string;
  getFile?(): Promise<File>;
  createWritable(): Promise<{ write(data: BlobPart): Promise<void>; close(): Promise<void> }>;
}

interface FilePickers {
  showSaveFilePicker?: (options: object) => Promise<WritableFile>;
  showOpenFilePicker?: (options: object) => Promise<WritableFile[]>;
}

const pickers = () => window as unknown as FilePickers;

export interface SaveRequest {
  bytes: Uint8Array;
  suggestedName: string;
  description: string;
  extension: string;
  type: string;
  // The file to write back to, without asking; a saving dialog otherwise.
  target?: WritableFile | null;
}

// Where the bytes went: the file written (null when only downloaded), and its name.
export interface Saved {
  file: WritableFile | null;
  name: string;
}

// Back to the target, or through the browser's saving dialog where it has
// one, or as a download elsewhere (with the message that says so). Resolves
// to where it went, or null when the user cancelled.
export async function saveFile(request: SaveRequest, title: string): Promise<Saved | null> {
  let file = request.target ?? null;
  const picker = pickers().showSaveFilePicker;
  if (!file && !picker) {
    await downloadWithMessage(request.bytes, request.suggestedName, request.type, title);
    return { file: null, name: request.suggestedName };
  }
  if (!file) {
    try {
      file = await picker!({
        suggestedName: request.suggestedName,
        types: [{ description: request.description, accept: { [request.type]: [request.extension] } }],
      });
    } catch (e) {
      if (e instanceof DOMException && e.name === "AbortError") return null;
      throw e;
    }
  }
  const writable = await file.createWritable();
  await writable.write(request.bytes as BlobPart);
  await writable.close();
  return { file, name: file.name };
}

// A file the user opens, with the handle to write it back where the browser
// gives one; null when none was picked.
export async function openFile(
  accept: string,
  description: string,
): Promise<{ name: string; bytes: Uint8Array; file: WritableFile | null } | null> {
  const picker = pickers().showOpenFilePicker;
  if (!picker) {
    const picked = await pickFile(accept);
    return picked && { ...picked, file: null };
  }
  let file: WritableFile;
  try {
    [file] = await picker({ types: [{ description, accept: { "application/octet-stream": accept.split(",") } }] });
  } catch (e) {
    if (e instanceof DOMException && e.name === "AbortError") return null;
    throw e;
  }
  const content = await file.getFile!();
  return { name: content.name, bytes: new Uint8Array(await content.arrayBuffer()), file };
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
