#pragma once

#include <optional>
#include <ostream>
#include <string>

namespace korvane::cli {

// The edition --edition asks for ("2002", "2011"), or nothing when it is not
// given. Throws UsageError for --edition without a value.
std::optional<std::string> requestedEdition(int argc, char** argv);

// The checker by the method of JTG D40-2011: its own input keys (--set
// KEY=VALUE), --json, --batch, --design with --from, --to, --step, --csv and
// --chart, --full-report and the cover. Returns the exit status, as the 2002
// check does. Throws UsageError, DocumentWriterError.
int runEdition2011(int argc, char** argv);

// What --help says of --edition and the 2011 input keys.
void writeEdition2011Usage(std::ostream& out);

}  // namespace korvane::cli
