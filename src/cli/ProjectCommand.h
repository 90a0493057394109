#pragma once

// korvane-check --project FILE: the comparison of a project's sections and
// alternatives (text, --json, --csv), its complete report, and the edits a
// script makes to it (--add-section, --remove-section, --export-section).

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace korvane::cli {

struct ProjectRequest {
    std::string path;
    std::optional<std::string> section;  // --section: the one section shown or reported
    std::optional<std::string> addSection;
    std::optional<std::string> station;    // of the section added
    std::optional<std::string> dataFile;   // the section added takes its inputs
    std::vector<std::string> assignments;  // --set, on the section added
    std::optional<std::string> removeSection;
    std::optional<std::string> exportSection;
    std::optional<std::string> exportPath;
    std::optional<std::string> alternative;  // the one exported; the chosen one when none
    bool json = false;
    std::optional<std::string> csvPath;  // "-": standard output
    std::optional<std::string> fullReportPath;
};

// Whether the arguments ask for a project: --project FILE among them.
bool isProjectCommand(int argc, char** argv);

// The arguments of a project command; throws UsageError.
ProjectRequest parseProjectRequest(int argc, char** argv);

// Runs it and returns the exit status: 0 when every chosen alternative shown
// is adequate (or only edits were asked for), 1 when one is not, 2 when one
// does not compute or anything failed. Throws what the checker reports
// (UsageError, DataFileError, DocumentWriterError).
int runProjectCommand(const ProjectRequest& request, std::ostream& out, std::ostream& err);

}  // namespace korvane::cli
