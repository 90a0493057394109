/*
 * Recognises the command-line options that both editions share and gathers them in one
 * CheckerOptions, an option per call. A name that matches none in the chain is tried as a cover
 * field, and false then leaves it to the caller. The cover and the complete report may be given in
 * either order, so the cover is collected apart and copied into the report request by a closing
 * step, which must run after the last option.
 */
#include "cli/CheckerOptions.h"

#include "cli/ArgumentText.h"
#include "cli/FieldSettings.h"
#include "cli/OutputPath.h"
#include "pdf/FullReportFile.h"
#include "workbench/FullReportTexts.h"

namespace korvane::cli {
namespace {

// Reads the argument of a cover option (--project-name, --section,
// --designer, --checker, --reviewer, --date) into its field of `cover`;
// false, taking nothing, for another option.
bool readCoverOption(ArgumentCursor& args, CoverBlock& cover) {
    const std::string& option = args.argument();
    for (const CoverField& field : coverBlockFields) {
        // --project names a project file; the cover's project name is --project-name.
        const std::string name =
            field.member == &CoverBlock::project ? "--project-name" : "--" + std::string(field.key);
        if (option != name) continue;
        std::string& target = cover.*field.member;
        target = args.text();
        // The text is already in the cover when this throws, so the options are not fit for use
        // after a UsageError.
        if (!coverFieldFits(target)) throw UsageError(coverFieldCapText(option + " "));
        return true;
    }
    return false;
}

}  // namespace

bool readCheckerOption(ArgumentCursor& args, CheckerOptions& options) {
    const std::string& arg = args.argument();
    if (arg == "--set") {
        options.assignments.push_back(args.text());
    } else if (arg.starts_with("--set=")) {
        // The value sits in the same argument, after the six characters of "--set=":
        // "--set=slabThickness=0.24" gives "slabThickness=0.24".
        options.assignments.push_back(textArgument("--set", arg.substr(6)));
    } else if (arg == "--edition" || arg.starts_with("--edition=")) {
        if (arg == "--edition") args.skipValue();  // requestedEdition has read it
    } else if (arg == "--json") {
        options.json = true;
    } else if (arg == "--batch") {
        options.batch = true;
    } else if (arg == "--help" || arg == "-h") {
        options.help = true;
    } else if (arg == "--design") {
        options.design = true;
    } else if (arg == "--from" || arg == "--to" || arg == "--step") {
        std::string& target = arg == "--from" ? options.range.from
                              : arg == "--to" ? options.range.to
                                              : options.range.step;
        target = args.text();
        // Kept apart from the texts, since a range typed the same as the default would not show
        // that it was given.
        options.designOptionGiven = true;
    } else if (arg == "--csv" || arg == "--chart") {
        (arg == "--csv" ? options.csvPath : options.chartPath) = args.path();
        options.designOptionGiven = true;
    } else if (arg == "--full-report") {
        // A repeated option replaces the earlier request. The cover stays empty until
        // finishFullReportOption fills it.
        options.fullReport = FullReportRequest{args.path(), {}};
    } else {
        return readCoverOption(args, options.cover);
    }
    return true;
}

void finishFullReportOption(CheckerOptions& options) {
    if (!options.fullReport) return;
    options.fullReport->cover = options.cover;
    // Standard output has no file ending to name a format, so it is let through here.
    if (!fullReportFormat(options.fullReport->path) && !isStandardOutput(options.fullReport->path))
        throw UsageError("--full-report 的文件名应以 .pdf、.doc 或 .rtf 结尾");
}

}  // namespace korvane::cli
