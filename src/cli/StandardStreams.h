#pragma once

namespace korvane::cli {

// Puts std::cout over a buffer of the checker's own that writes standard
// output with write(2) and keeps the reason of the first write that failed
// (a closed pipe, a full disk), which the C library's stream drops. Line by
// line on a terminal, as stdio does. For main, before anything is printed;
// the buffer lives as long as the process.
void useOwnStandardOutput();

// The errno of the first write to standard output that failed; 0 while none has.
int standardOutputFailure();

// `status`, or 2 when what the checker printed did not all reach standard
// output and standard error (a closed pipe, a full disk, a device that
// refuses writes): a cut-short answer must not pass for a complete one. Says
// so, and why, on standard error while that still works.
int finishOutput(int status);

// Whether standard input failed to read, as opposed to ending; says why on
// standard error.
bool reportInputFailure();

}  // namespace korvane::cli
