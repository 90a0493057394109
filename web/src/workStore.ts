// The work in progress, kept in the browser's storage as it changes so that
// a closed tab or a crashed browser loses nothing: each part of the work
// (inputs, readings, range, survey, cover, ...) registers how it is saved and
// restored, and the store writes them together as one record.
//
// A record is written once the changes pause rather than on every
// keystroke, since a survey of 100,000 rows is megabytes of JSON; and at
// once when the page is hidden or left.

export interface WorkPart<T> {
  save(): T;
  restore(value: T): void;
}

export type KeptWork = Record<string, unknown>;

const recordVersion = 1;
const writeDelayMs = 400;

export class WorkStore {
  private readonly parts = new Map<string, WorkPart<unknown>>();
  private timer: ReturnType<typeof setTimeout> | null = null;
  // Nothing is written until the page has settled what it starts from.
  private holding = true;
  private failure: string | null = null;
  // Told when keeping the work fails (with the reason) and when it works again (null).
  onKeptChange: (failure: string | null) => void = () => {};

  constructor(private readonly storageKey: string) {
    const flush = () => this.writeNow();
    addEventListener("pagehide", flush);
    document.addEventListener("visibilitychange", () => document.visibilityState === "hidden" && flush());
  }

  register<T>(name: string, part: WorkPart<T>): void {
    this.parts.set(name, part as WorkPart<unknown>);
  }

  // What the last visit left, or null: none, or a record this page cannot read.
  kept(): KeptWork | null {
    try {
      const record = JSON.parse(localStorage.getItem(this.storageKey) ?? "null");
      if (record?.version !== recordVersion || typeof record.parts !== "object" || !record.parts) return null;
      return record.parts as KeptWork;
    } catch {
      return null;
    }
  }

  // Each registered part that the record holds, in the order they were registered.
  restore(kept: KeptWork): void {
    for (const [name, part] of this.parts) if (name in kept) part.restore(kept[name]);
  }

  // The work as it stands, as a record would keep it.
  snapshot(): KeptWork {
    return Object.fromEntries([...this.parts].map(([name, part]) => [name, part.save()]));
  }

  // Starts keeping the work, from what the page now shows.
  start(): void {
    this.holding = false;
    this.writeNow();
  }

  // A record is written once the changes pause.
  changed(): void {
    if (this.holding) return;
    if (this.timer !== null) clearTimeout(this.timer);
    this.timer = setTimeout(() => this.writeNow(), writeDelayMs);
  }

  private writeNow(): void {
    if (this.timer !== null) clearTimeout(this.timer);
    this.timer = null;
    if (this.holding) return;
    let failure: string | null = null;
    try {
      localStorage.setItem(this.storageKey, JSON.stringify({ version: recordVersion, parts: this.snapshot() }));
    } catch (e) {
      // Beyond the browser's quota (a very large survey), or a browser that
      // keeps nothing for a page opened from disk: the work goes on, and the
      // engineer is told that only the files saved hold it.
      failure = e instanceof DOMException ? e.name : String(e);
    }
    if (failure === this.failure) return;
    this.failure = failure;
    this.onKeptChange(failure);
  }
}
