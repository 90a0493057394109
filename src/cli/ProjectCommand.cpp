/*
 * Carries out a project command in two stages: parseProjectRequest turns the arguments into a
 * ProjectRequest and rejects combinations that clash, then runProjectCommand works on one Project
 * held in memory. Edits come first and are saved, so the comparison, the JSON, the CSV table and
 * the complete report describe the edited project. One ComparisonRow stands for one alternative
 * and points back into the project by section and alternative index, so the project must not
 * change once the comparison is made. The exit status comes from the chosen rows, unless an output
 * could not be written.
 */
#include "cli/ProjectCommand.h"

#include "calc/ThicknessDesign.h"
#include "cli/ArgumentCursor.h"
#include "cli/ArgumentText.h"
#include "cli/CheckerJson.h"
#include "cli/CheckerText.h"
#include "cli/DesignCommand.h"
#include "cli/ExitStatus.h"
#include "cli/FieldSettings.h"
#include "cli/FullReportOutput.h"
#include "cli/Jtg2011Json.h"
#include "cli/OutputPath.h"
#include "cli/ReportOutput.h"
#include "datafile/DesignDataFile.h"
#include "datafile/OutputFileSave.h"
#include "desktop/InstalledData.h"
#include "fileio/FileReplacement.h"
#include "input/InMemoryDesignControls.h"
#include "jtg2011/ThicknessDesign.h"
#include "pdf/FullReportFile.h"
#include "project/Alternative2011.h"
#include "project/ProjectComparison.h"
#include "project/ProjectDataFile.h"
#include "project/ProjectFile.h"
#include "project/ProjectReport.h"
#include "text/Utf8Text.h"
#include "workbench/FullReportTexts.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <string_view>

namespace korvane::cli {
namespace {

using Json = nlohmann::ordered_json;

// Names come from arguments or from the project file, so they pass through visibleText before they
// reach a message.
std::string named(std::string_view name) { return "“" + visibleText(name) + "”"; }

// findSection answers with a pointer into project.sections, and subtracting the start of the
// vector gives the index. Any insertion or removal before that position makes the index stale, so
// callers look it up after the edits.
std::size_t sectionIndex(const Project& project, const std::string& name) {
    const ProjectSection* section = findSection(project, name);
    if (!section) throw UsageError("项目中没有名为" + named(name) + "的路段");
    return static_cast<std::size_t>(section - project.sections.data());
}

VehicleLibrary shippedAndUserLibrary() {
    const VehicleLibraryPaths paths = vehicleLibraryPaths();
    return loadVehicleLibrary(paths.shipped, paths.user);
}

// The error_code overload answers false on an error instead of throwing a filesystem_error.
bool exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

// The project as the file holds it; a file still to be made by --add-section is an empty project.
Project openProject(const ProjectRequest& request) {
    if (request.addSection && !exists(request.path)) return {};
    return readProjectFile(request.path);
}

// Builds the section in layers: inputs from the data file or the defaults of a new section, then
// the station, then the --set assignments, which therefore override what the data file gave. The
// project itself is not touched, so an exception here leaves it without a half-made section.
ProjectSection sectionToAdd(const ProjectRequest& request) {
    ProjectSection section = request.dataFile ? importDataFile(*request.addSection, *request.dataFile)
                                              : newProjectSection(*request.addSection);
    if (request.station) section.station = *request.station;
    if (!request.assignments.empty()) {
        // Assignments work on form fields, not on the input struct, so the first alternative's
        // input is laid out in in-memory controls, changed there in the order given, and read back
        // as a whole.
        InMemoryDesignControls controls;
        setDesignInputFields(controls, section.alternatives.front().input);
        for (const std::string& assignment : request.assignments) applyFieldAssignment(controls, assignment);
        section.alternatives.front().input = readDesignInput(controls);
    }
    return section;
}

// Applies the edits asked for, saves the project when one changed it, and
// says what was done.
void editProject(Project& project, const ProjectRequest& request, std::ostream& progress) {
    bool edited = false;
    // Removal comes before addition, so one run can replace a section under the same name, or make
    // room in a project that is already at projectSectionLimit.
    if (request.removeSection) {
        project.sections.erase(project.sections.begin() +
                               static_cast<std::ptrdiff_t>(sectionIndex(project, *request.removeSection)));
        progress << "已删除路段" << named(*request.removeSection) << "。\n";
        edited = true;
    }
    if (request.addSection) {
        if (request.addSection->empty()) throw UsageError("--add-section 需要一个路段名称");
        // Section names must stay unique, because sectionIndex and every option that takes a
        // section find it by name alone.
        if (findSection(project, *request.addSection))
            throw UsageError("项目中已有名为" + named(*request.addSection) + "的路段");
        if (project.sections.size() >= projectSectionLimit)
            throw UsageError("项目已有 " + std::to_string(projectSectionLimit) + " 个路段，不能再添加");
        project.sections.push_back(sectionToAdd(request));
        progress << "已添加路段" << named(*request.addSection) << "。\n";
        edited = true;
    }
    // One save covers both edits. Nothing reaches the disk if either of them throws, and an export
    // alone does not rewrite the project file.
    if (edited) {
        writeProjectFile(request.path, project);
        progress << "项目已保存到“" << shownPath(request.path) << "”。\n";
    }
    // The export reads the project after the edits, so a section added in this run can be exported
    // at once. parseProjectRequest sets exportPath together with exportSection, which is what
    // allows the dereferences below.
    if (request.exportSection) {
        const ProjectSection& section = project.sections[sectionIndex(project, *request.exportSection)];
        std::size_t chosen = section.chosen;
        if (request.alternative) {
            const auto found = std::ranges::find(section.alternatives, *request.alternative, &ProjectAlternative::name);
            if (found == section.alternatives.end())
                throw UsageError("路段" + named(section.name) + "中没有名为" + named(*request.alternative) + "的方案");
            chosen = static_cast<std::size_t>(found - section.alternatives.begin());
        }
        const ProjectAlternative& alternative = section.alternatives[chosen];
        try {
            refuseInputOfThisRun(*request.exportPath);
        } catch (const FileSaveError& error) {
            // runProjectCommand lets DataFileError through to its caller as one of its documented
            // exceptions, so a refused export path is reported in the same way as a data file that
            // cannot be saved.
            throw DataFileError(DataFileError::Kind::save, error.what());
        }
        exportAlternative(*request.exportPath, alternative);
        progress << "路段" << named(section.name) << "的方案" << named(alternative.name) << "已导出到“"
                 << shownPath(*request.exportPath) << "”。\n";
    }
}

std::optional<std::size_t> shownSection(const Project& project, const ProjectRequest& request) {
    if (!request.section) return std::nullopt;
    return sectionIndex(project, *request.section);
}

// Compares the whole project and then drops the rows of other sections, so the remaining rows keep
// their original section indices and still point into project.sections.
ProjectComparison shownComparison(const Project& project, std::optional<std::size_t> only) {
    ProjectComparison comparison = compareProject(project);
    if (only) {
        std::erase_if(comparison.rows, [&](const ComparisonRow& row) { return row.section != *only; });
        // The flag was worked out over all sections and has to be renewed for the rows kept. If
        // section 0 is adequate and section 1 is not, showing only section 0 turns it from false
        // to true. With no rows left, all_of gives true.
        comparison.allChosenAdequate =
            std::ranges::all_of(comparison.rows, [](const ComparisonRow& row) { return !row.chosen || row.adequate; });
    }
    return comparison;
}

// A chosen row that was not computed outranks an inadequate one, so it returns at once, while an
// inadequate row only sets the status and the loop goes on. Rows that are not chosen have no
// influence, and a project without rows counts as adequate.
int comparisonStatus(const ProjectComparison& comparison) {
    int status = exitAdequate;
    for (const ComparisonRow& row : comparison.rows) {
        if (!row.chosen) continue;
        if (!row.computed) return exitError;
        if (!row.adequate) status = exitInadequate;
    }
    return status;
}

std::string describeComparison(const Project& project, const ProjectComparison& comparison) {
    std::vector<std::array<std::string, comparisonColumnCount>> lines;
    // This reference is used up before the next emplace_back, which may move the lines to new
    // storage.
    auto& titles = lines.emplace_back();
    for (std::size_t c = 0; c < comparisonColumnCount; ++c)
        titles[c] = comparisonColumnCaption(static_cast<ComparisonColumn>(c));
    for (const ComparisonRow& row : comparison.rows) {
        auto& line = lines.emplace_back();
        for (std::size_t c = 0; c < comparisonColumnCount; ++c) line[c] = visibleText(row.cells[c]);
    }
    // Widths are measured with displayWidth and not in bytes, since a Chinese character takes
    // several bytes in UTF-8 and the columns would not line up.
    std::array<std::size_t, comparisonColumnCount> widths{};
    for (const auto& line : lines) {
        for (std::size_t c = 0; c < comparisonColumnCount; ++c) widths[c] = std::max(widths[c], displayWidth(line[c]));
    }
    std::string out = project.cover.project.empty() ? "" : "项目：" + visibleText(project.cover.project) + "，";
    out += "共 " + std::to_string(project.sections.size()) + " 个路段\n";
    for (const auto& line : lines) {
        std::string text = " ";
        for (std::size_t c = 0; c < comparisonColumnCount; ++c) {
            text += ' ' + line[c];
            // Pads to the column width plus one, and the next cell brings its own leading space.
            // In a column of width 6, a cell of width 4 gets 3 spaces here, so the next column
            // starts two places after the widest cell. The last column is not padded.
            if (c + 1 < comparisonColumnCount) text.append(widths[c] - displayWidth(line[c]) + 1, ' ');
        }
        while (text.ends_with(' ')) text.pop_back();
        out += text + '\n';
    }
    // Collects the sections for the closing verdict, while the error texts go straight into the
    // output and so stand between the table and that verdict.
    std::vector<std::string> failing;
    for (const ComparisonRow& row : comparison.rows) {
        if (!row.chosen) continue;
        if (!row.adequate) failing.push_back(named(project.sections[row.section].name));
        if (!row.error.empty())
            out += "路段" + named(project.sections[row.section].name) + "的方案" +
                   named(project.sections[row.section].alternatives[row.alternative].name) + "：" +
                   terminalText(row.error) + '\n';
    }
    if (comparison.rows.empty()) return out + "\n项目中没有路段。\n";
    if (failing.empty()) return out + "\n各路段选定的方案均满足要求。\n";
    std::string names;
    for (const std::string& name : failing) names += (names.empty() ? "" : "、") + name;
    return out + "\n选定的方案不满足要求或未能算出的路段：" + names + "\n";
}

// The JSON writers append text. Parsing it back into an ordered tree lets parts be picked out and
// merged while their keys keep the order in which they were written.
Json parsed(const std::string& json) { return Json::parse(json); }

// Builds one alternative's entry: its name and edition, the keys of its check answer lifted to the
// same level, a "design" part, and the table cells under "comparison". The check and the design
// are calculated here from the alternative's input; only the cells come from the row.
Json alternativeJson(const ProjectAlternative& alternative, bool chosen, const ComparisonRow& row) {
    Json out = Json::object();
    out["name"] = alternative.name;
    out["chosen"] = chosen;
    out["edition"] = static_cast<int>(alternative.edition);
    if (alternative.edition == DesignEdition::jtg2011) {
        const jtg2011::DesignInput input = alternativeInput2011(alternative);
        std::string check;
        appendCheckJson2011(check, input);
        Json answer = parsed(check);
        // The 2011 check carries its own "edition" as text, and the copying loop would put it in
        // place of the integer set above.
        answer.erase("edition");
        for (auto& [key, value] : answer.items()) out[key] = std::move(value);
        const DesignRangeTexts range = alternative.range.value_or(defaultDesignRange());
        try {
            std::string json;
            appendDesignJson2011(json, range, input,
                                 jtg2011::designSlabThickness(input, ThicknessRange(range.from, range.to, range.step)));
            // Only the "design" part is taken, as the design answer repeats the edition and the
            // input already present in this entry.
            out["design"] = parsed(json)["design"];
        } catch (const ThicknessRangeError& error) {
            // A thickness range that is refused becomes an error object in place of the design, so
            // the check result stays and the other alternatives are still written.
            out["design"] = {{"error", {{"kind", "input"}, {"message", error.what()}}}};
        }
    } else {
        std::string check;
        appendCheckJson(check, alternative.input);
        Json answer = parsed(check);
        for (auto& [key, value] : answer.items()) out[key] = std::move(value);
        DesignRequest design;
        design.range = alternative.range.value_or(defaultDesignRange());
        try {
            const ThicknessRange range(design.range.from, design.range.to, design.range.step);
            // This branch also needs the alternative's Bx readings. Texts that cannot be read
            // raise BxReadingError, which ends as the same kind of "input" error as a bad range.
            const BxReadingTable readings = readBxReadingTable(alternative.bxReadings);
            std::string json;
            appendDesignJson(json, design, alternative.input,
                             designSlabThickness(alternative.input, range, BxReadings(readings.readings)));
            out["design"] = parsed(json)["design"];
        } catch (const ThicknessRangeError& error) {
            out["design"] = {{"error", {{"kind", "input"}, {"message", error.what()}}}};
        } catch (const BxReadingError& error) {
            out["design"] = {{"error", {{"kind", "input"}, {"message", error.what()}}}};
        }
    }
    Json cells = Json::object();
    // Cells are keyed by comparisonColumnKey and not by caption, and they hold the row's texts
    // unchanged, without the visibleText pass that the terminal table applies.
    for (std::size_t c = 0; c < comparisonColumnCount; ++c)
        cells[std::string(comparisonColumnKey(static_cast<ComparisonColumn>(c)))] = row.cells[c];
    out["comparison"] = std::move(cells);
    return out;
}

// Groups the flat rows into sections, opening a new entry whenever the section index changes. This
// relies on the rows of one section being adjacent: indices 0, 0, 1 give two entries, the first
// with two alternatives. A section without rows does not appear.
std::string comparisonJson(const Project& project, const ProjectComparison& comparison) {
    Json cover = Json::object();
    for (const CoverField& field : coverBlockFields) {
        // The cover's section field is left out; each entry under "sections" carries its own name.
        if (field.member != &CoverBlock::section) cover[std::string(field.key)] = project.cover.*field.member;
    }
    Json sections = Json::array();
    std::optional<std::size_t> current;
    for (const ComparisonRow& row : comparison.rows) {
        const ProjectSection& section = project.sections[row.section];
        if (current != row.section) {
            sections.push_back({{"name", section.name},
                                {"station", section.station},
                                {"note", section.note},
                                {"alternatives", Json::array()}});
            current = row.section;
        }
        sections.back()["alternatives"].push_back(
            alternativeJson(section.alternatives[row.alternative], row.chosen, row));
    }
    const Json out = {{"cover", std::move(cover)},
                      {"sections", std::move(sections)},
                      {"allChosenAdequate", comparison.allChosenAdequate}};
    // Indent -1 keeps the document on one line. The replace handler substitutes U+FFFD for bytes
    // that are not valid UTF-8, where the default handler would throw.
    return out.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool writeProjectReport(const Project& project, const ProjectRequest& request, std::optional<std::size_t> only,
                        std::ostream& progress, std::ostream& err) {
    const std::string& path = *request.fullReportPath;
    ProjectReportRequest report;
    report.section = only;
    report.footerName = footerNameFor(path);
    // The function itself is handed over, not its result, so no library is read at this point.
    report.library = shippedAndUserLibrary;
    auto document = projectFullReport(project, report);
    // The document is either a finished report or a message saying why there is none. With a
    // message nothing is saved, and false makes the whole run end with exitError.
    if (const Message* message = std::get_if<Message>(&document)) {
        err << "korvane-check：" << terminalText(message->text) << "\n未写出完整计算书\n";
        return false;
    }
    saveFullReport(path, std::get<FullReport>(document), progress);
    return true;
}

}  // namespace

// Only the exact word counts, at any position after the program name; "--project=FILE" is not
// recognized.
bool isProjectCommand(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--project") return true;
    }
    return false;
}

// Expects that isProjectCommand has answered true, since a missing --project is not reported here
// and would leave the path empty. Options may come in any order, so the rules between them are
// checked after the loop. A repeated option replaces its earlier value, except that --set
// accumulates and --project is refused.
ProjectRequest parseProjectRequest(int argc, char** argv) {
    ProjectRequest request;
    bool projectGiven = false;
    for (ArgumentCursor args(argc, argv); args.next();) {
        const std::string& arg = args.argument();
        if (arg == "--project") {
            if (projectGiven) throw UsageError("--project 只能给一次");
            request.path = args.path();
            projectGiven = true;
        } else if (arg == "--section") {
            request.section = args.text();
        } else if (arg == "--add-section") {
            request.addSection = args.text();
        } else if (arg == "--station") {
            request.station = args.text();
        } else if (arg == "--data-file") {
            request.dataFile = args.path();
        } else if (arg == "--set") {
            request.assignments.push_back(args.text());
        } else if (arg.starts_with("--set=")) {
            // The prefix "--set=" is six characters long, so "--set=K=V" leaves "K=V".
            request.assignments.push_back(textArgument("--set", arg.substr(6)));
        } else if (arg == "--remove-section") {
            request.removeSection = args.text();
        } else if (arg == "--export-section") {
            request.exportSection = args.text();
            request.exportPath = args.path();
        } else if (arg == "--alternative") {
            request.alternative = args.text();
        } else if (arg == "--json") {
            request.json = true;
        } else if (arg == "--csv") {
            // The path is optional: without one the table goes to standard output.
            request.csvPath = args.optionalPath().value_or("-");
        } else if (arg == "--full-report") {
            request.fullReportPath = args.path();
        } else {
            throw UsageError("参数“" + shownPath(arg) + "”不能与 --project 同用，请用 --help 查看用法");
        }
    }
    if ((request.dataFile || !request.assignments.empty() || request.station) && !request.addSection)
        throw UsageError("--data-file、--set 和 --station 只用于 --add-section");
    if (request.alternative && !request.exportSection) throw UsageError("--alternative 只用于 --export-section");
    if (request.fullReportPath && !fullReportFormat(*request.fullReportPath) &&
        !isStandardOutput(*request.fullReportPath))
        throw UsageError("--full-report 的文件名应以 .pdf、.doc 或 .rtf 结尾");
    // The two conditions add up as 0 or 1 each. A count of 2 is refused, and so is a count of 1
    // together with --json, which needs standard output for itself: "--json --csv" without a path
    // fails here.
    const int toStandardOutput = (request.csvPath && isStandardOutput(*request.csvPath)) +
                                 (request.fullReportPath && isStandardOutput(*request.fullReportPath));
    if (toStandardOutput > 1 || (toStandardOutput && request.json))
        throw UsageError("--json、--csv 和 --full-report 中只能有一个写到标准输出");
    // The project file is listed too, so that an export, table or report cannot replace the
    // project it was made from.
    std::vector<NamedOutput> outputs{{"--project", request.path}};
    if (request.exportPath) outputs.push_back({"--export-section", *request.exportPath});
    if (request.csvPath) outputs.push_back({"--csv", *request.csvPath});
    if (request.fullReportPath) outputs.push_back({"--full-report", *request.fullReportPath});
    refuseSharedOutputs(outputs);
    return request;
}

int runProjectCommand(const ProjectRequest& request, std::ostream& out, std::ostream& err) {
    try {
        const bool fileToStandardOutput = (request.csvPath && isStandardOutput(*request.csvPath)) ||
                                          (request.fullReportPath && isStandardOutput(*request.fullReportPath));
        // When the table or the report takes standard output, the text meant for the reader moves
        // to err. With --json, progress messages move there as well, so that out holds nothing but
        // the JSON document.
        std::ostream& shown = fileToStandardOutput ? err : out;
        std::ostream& progress = request.json ? err : shown;
        Project project = openProject(request);
        editProject(project, request, progress);
        const bool edits = request.addSection || request.removeSection || request.exportSection;
        const bool outputs = request.json || request.csvPath || request.fullReportPath;
        // A run that only edits ends here without calculating, so its status says nothing about
        // whether the sections are adequate.
        if (edits && !outputs) return exitAdequate;

        // Looked up after the edits, so the index fits the sections as they now stand. The
        // comparison and the report share it and cover the same section.
        const std::optional<std::size_t> only = shownSection(project, request);
        const ProjectComparison comparison = shownComparison(project, only);
        bool written = true;
        if (request.json) {
            // The text comparison is left out only when the CSV table itself goes to standard
            // output, as both show the same rows.
            shown << comparisonJson(project, comparison) << '\n';
        } else if (!request.csvPath || !isStandardOutput(*request.csvPath)) {
            shown << describeComparison(project, comparison);
        }
        if (request.csvPath)
            written &= saveNamedOutput("比较表", *request.csvPath, formatComparisonCsv(comparison), progress, err);
        // The &= evaluates its right side even when written is already false, so a table that
        // could not be saved does not keep the report from being written.
        if (request.fullReportPath) written &= writeProjectReport(project, request, only, progress, err);
        // An output that could not be saved outranks the verdict, even when every chosen
        // alternative is adequate.
        return written ? comparisonStatus(comparison) : exitError;
    } catch (const ProjectFileError& error) {
        err << "korvane-check：" << terminalText(error.what()) << '\n';
        return exitError;
    }
}

}  // namespace korvane::cli
