// The checker, korvane-check, as the reference the page must agree with.
import { execFileSync } from "node:child_process";

const checker = process.env.KORVANE_CHECK ?? new URL("../../build/src/cli/korvane-check", import.meta.url).pathname;

// The checker's standard output. Exit status 1 (not adequate) is an answer,
// and so is 2 when the checker still printed one (a failed calculation).
export function runChecker(args, input) {
  try {
    return execFileSync(checker, args, { input, maxBuffer: 64 << 20 });
  } catch (e) {
    if (e.status === 1 || (e.status === 2 && e.stdout.length)) return e.stdout;
    throw e;
  }
}

export function checkerJson(args, input) {
  return JSON.parse(runChecker(args, input).toString("utf8"));
}

// --set options for every field of an input object.
export function setOptions(input) {
  return Object.entries(input).flatMap(([key, value]) => ["--set", `${key}=${value}`]);
}
