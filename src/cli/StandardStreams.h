#pragma once

namespace korvane::cli {

// `status`, or 2 when what the checker printed did not all reach standard
// output and standard error (a full disk, a device that refuses writes): a
// cut-short answer must not pass for a complete one. Says so on standard
// error while that still works.
int finishOutput(int status);

// Whether standard input failed to read, as opposed to ending; says why on
// standard error.
bool reportInputFailure();

}  // namespace korvane::cli
