/*
 * Runs the checker for one edition from the command line: arguments become options, --set
 * assignments fill one input, and that input goes to a batch loop, a design over a thickness range
 * or a single check. Contradictory options are refused with UsageError before anything is
 * calculated. Results for the user go to one stream picked once in runEdition2011, which is
 * standard error when a saved file has claimed standard output. The full report comes last and
 * calculates afresh from the input instead of reusing the check's result. If it cannot be written,
 * the exit status becomes an error whatever the check found.
 */
#include "cli/Edition2011.h"

#include "calc/CalculationError.h"
#include "calc/ThicknessDesign.h"
#include "cli/ArgumentCursor.h"
#include "cli/ArgumentText.h"
#include "cli/BatchLine.h"
#include "cli/CheckerOptions.h"
#include "cli/CheckerText.h"
#include "cli/ExitStatus.h"
#include "cli/FieldSettings.h"
#include "cli/FullReportOutput.h"
#include "cli/Jtg2011Json.h"
#include "cli/OutputPath.h"
#include "fileio/FileReplacement.h"
#include "input/InMemoryDesignControls.h"
#include "jtg2011/CalculateDesign.h"
#include "jtg2011/InputFields.h"
#include "pdf/FullReportFile.h"
#include "report/ChartSvg.h"
#include "report/DocumentWriter.h"
#include "report2011/DesignChartModel.h"
#include "report2011/DesignTable.h"
#include "report2011/FullReportContent.h"
#include "text/Utf8Text.h"
#include "workbench/FullReportTexts.h"
#include "workbench/Jtg2011CheckView.h"
#include "workbench/Jtg2011DesignView.h"

#include <KorvaneVersion.h>

#include <algorithm>
#include <iostream>
#include <string_view>
#include <vector>

namespace korvane::cli {

namespace {

// Combinations are judged only after the loop, because options may come in any order: --csv ahead
// of --design is accepted. An argument that readCheckerOption does not take ends in a UsageError;
// the first two cases merely give a more helpful reason than the general message.
CheckerOptions parseOptions2011(int argc, char** argv) {
    CheckerOptions options;
    for (ArgumentCursor args(argc, argv); args.next();) {
        const std::string& arg = args.argument();
        if (readCheckerOption(args, options)) continue;
        if (arg == "--report" || arg.starts_with("--report="))
            throw UsageError("按 JTG D40-2011 的方法没有经典计算书（计算书.Doc），请用 --full-report 写出完整计算书");
        if (arg == "--bx") throw UsageError("按 JTG D40-2011 的方法设计板厚无需温度应力系数读数，--bx 只用于 2002 版");
        throw UsageError("无法识别的参数“" + shownPath(arg) +
                         "”（--edition 2011 不读 .hd1 数据文件和轴载表），"
                         "请用 --help 查看用法");
    }
    // Without --design no range is run and no table or chart is saved, so these options are
    // refused rather than dropped in silence.
    if (options.designOptionGiven && !options.design) {
        throw UsageError("--from、--to、--step、--csv 和 --chart 只用于 --design");
    }
    if (options.batch && options.design) throw UsageError("--design 不能与 --batch 同用");
    // runEdition2011 returns from the batch before it reaches the report, so the option would
    // otherwise be lost.
    if (options.batch && options.fullReport) throw UsageError("--full-report 不能与 --batch 同用");
    finishFullReportOption(options);
    int toStandardOutput = 0;
    for (const auto* output : {&options.csvPath, &options.chartPath}) {
        // Adds 0 or 1 for each output; the test of the optional has to come before it is
        // dereferenced. A table and a report both sent to "-" give 2 and are refused below, as two
        // documents cannot share one stream.
        toStandardOutput += *output && isStandardOutput(**output);
    }
    toStandardOutput += options.fullReport && isStandardOutput(options.fullReport->path);
    if (toStandardOutput > 1) throw UsageError("--full-report、--csv 和 --chart 中只能有一个写到标准输出");
    return options;
}

// Splits at the first '=', so "KEY=a=b" stores "a=b" and "KEY=" stores an empty text. The value is
// kept as text and not checked here; a bad number shows up only when the input is calculated.
void applyAssignment(jtg2011::DesignInput& input, std::string_view assignment) {
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos) {
        throw UsageError("--set 需要 KEY=VALUE 的形式，而不是“" + visibleText(assignment) + "”");
    }
    const std::string_view key = assignment.substr(0, equals);
    const jtg2011::InputField* field = jtg2011::findInputField(key);
    if (!field) throw UsageError("没有名为“" + visibleText(key) + "”的 JTG D40-2011 输入项");
    input.*field->member = std::string(assignment.substr(equals + 1));
}

void printUsage2011() {
    std::cout << "用法：korvane-check --edition 2011 [--set KEY=VALUE …] [--json | --batch] [--design [--from H] "
                 "[--to H] [--step H] [--csv PATH] [--chart PATH.svg]] [--full-report PATH] [封面选项]\n\n";
    writeEdition2011Usage(std::cout);
}

std::string describeCheck(const jtg2011::DesignInput& input, const jtg2011::CheckView& view) {
    std::string out =
        "按 JTG D40-2011 的方法验算（" + std::string(jtg2011::isTwoLayer(input) ? "双层板" : "单层板") + "）\n输入：\n";
    for (const jtg2011::InputField& field : jtg2011::inputFields()) {
        // Leaves out what this input's calculation does not read, but a field whose requirement is
        // never stays listed whatever isRead says.
        if (!jtg2011::isRead(input, field) && field.requirement != jtg2011::Requirement::never) continue;
        // The heading has already named the slab model as 单层板 or 双层板.
        if (field.domain == jtg2011::Domain::slabModel) continue;
        out += "  " + jtg2011::fieldCaption(field) + " = " + visibleText(input.*field.member);
        if (!field.unit.empty()) out.append(" ").append(field.unit);
        out += '\n';
    }
    // A failed calculation still shows the inputs above, so the user can see what it was given,
    // but no values or verdict.
    if (!view.computed) return out + "计算未能完成：" + visibleText(view.error) + '\n';
    out += "结果：\n";
    for (const jtg2011::CheckValue& value : view.values) {
        out += "  " + value.caption + " = " + value.full;
        if (!value.unit.empty()) out.append(" ").append(value.unit);
        out += '\n';
    }
    out += view.traffic + '\n';
    for (const jtg2011::LimitStateView& state : view.limitStates) {
        out += state.title + "：" + state.line + (state.adequate ? "，满足\n" : "，不满足\n");
    }
    out += view.verdict + '\n';
    if (!view.warnings.empty()) {
        out += "合理性提示：\n";
        for (const std::string& warning : view.warnings) out += "  " + warning + '\n';
    }
    return out;
}

// Each branch does its own calculation, and the JSON one carries a calculation error inside the
// object it prints.
int runCheck2011(const CheckerOptions& options, const jtg2011::DesignInput& input, std::ostream& shown) {
    if (options.json) {
        std::string out;
        const CheckOutcome outcome = appendCheckJson2011(out, input);
        shown << out << '\n';
        return exitCode(outcome);
    }
    const jtg2011::CheckView view = jtg2011::checkView(input);
    shown << describeCheck(input, view);
    // Has to precede the verdict: a calculation that failed is status 2, not the 1 of an
    // inadequate slab.
    if (!view.computed) return exitError;
    return view.adequate ? exitAdequate : exitInadequate;
}

std::string describeDesign(const jtg2011::DesignView& view) {
    std::vector<std::vector<std::string>> lines;
    lines.emplace_back(jtg2011::designColumns().begin(), jtg2011::designColumns().end());
    for (const jtg2011::DesignRowView& row : view.rows) lines.push_back(row.cells);
    std::vector<std::size_t> widths(lines.front().size(), 0);
    for (const auto& line : lines) {
        // Widths are counted as displayed, not in bytes, since Chinese text takes several bytes a
        // character. There is one entry for each heading, so a row must not have more cells than
        // designColumns.
        for (std::size_t c = 0; c < line.size(); ++c) widths[c] = std::max(widths[c], displayWidth(line[c]));
    }
    std::string out;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        for (std::size_t c = 0; c < lines[l].size(); ++c) {
            const std::string cell = visibleText(lines[l][c]);
            out += cell;
            // In a column 6 wide, a cell of width 4 gets 6 - 4 + 2 = 4 spaces, which leaves two
            // between columns. The first pass guarantees that the unsigned subtraction cannot
            // wrap. The last column gets no padding.
            if (c + 1 < lines[l].size()) out += std::string(widths[c] - displayWidth(lines[l][c]) + 2, ' ');
        }
        // The test of l comes first, because the heading line has no row and l - 1 would wrap.
        if (l > 0 && !view.rows[l - 1].tip.empty() && view.rows[l - 1].state == RowState::failed) {
            out += "  " + visibleText(view.rows[l - 1].tip);
        }
        out += '\n';
    }
    return out + view.summary + '\n';
}

// Shows the design, saves the table and chart, and only then settles the status. A bad range
// returns before anything is shown or saved.
int runDesign2011(const CheckerOptions& options, const jtg2011::DesignInput& input, std::ostream& shown) {
    const jtg2011::DesignView view = jtg2011::designView(input, options.range);
    if (!view.shown) {
        std::cerr << "korvane-check：" << visibleText(view.rangeError) << '\n';
        return exitError;
    }
    // With --json, messages about saved files go to standard error so that they do not mix with
    // the JSON.
    std::ostream& progress = options.json ? std::cerr : shown;
    if (options.json) {
        std::string out;
        appendDesignJson2011(out, options.range, input, view.design);
        shown << out << '\n';
    } else {
        shown << describeDesign(view);
    }
    bool saved = true;
    if (options.csvPath) {
        // A table that could not be saved does not stop the chart; &= keeps the failure until the
        // status is chosen.
        saved &= saveNamedOutput("设计表", *options.csvPath, jtg2011::formatDesignTableCsv(view.design), progress,
                                 std::cerr);
    }
    if (options.chartPath) {
        saved &= saveNamedOutput("设计图", *options.chartPath, renderChartSvg(jtg2011::designChartModel(view.design)),
                                 progress, std::cerr);
    }
    // One failed row is not an error as long as another could be calculated. With no rows at all,
    // all_of is true and the result is an error too.
    const bool everyRowFailed = std::all_of(view.design.rows.begin(), view.design.rows.end(),
                                            [](const jtg2011::ThicknessRow& row) { return row.error() != nullptr; });
    // Errors outrank the verdict: an adequate thickness whose table could not be saved still gives
    // 2.
    if (!saved || everyRowFailed) return exitError;
    return view.design.thinnestAdequate ? exitAdequate : exitInadequate;
}

// Returns false after a message when the range is bad or the calculation fails, in both cases
// before any file is written. Runs after runDesign2011 or runCheck2011 and repeats their
// calculation.
bool writeFullReport2011(const CheckerOptions& options, const jtg2011::DesignInput& input, std::ostream& progress) {
    jtg2011::FullReportSource source;
    source.input = input;
    if (options.design) {
        try {
            source.design = jtg2011::designSlabThickness(
                input, ThicknessRange(options.range.from, options.range.to, options.range.step));
        } catch (const ThicknessRangeError&) {
            std::cerr << "korvane-check：板厚设计的厚度范围有误，未写出完整计算书\n";
            return false;
        }
        if (source.design->thinnestAdequate) {
            // The report describes the thinnest adequate slab: if thinnestAdequate is 1, the
            // second row's thickness replaces the one entered. When there is none, the entered
            // thickness stays.
            source.input.slabThickness = source.design->rows[*source.design->thinnestAdequate].slabThickness;
        }
    }
    try {
        // Must follow the change of thickness above, or the result would belong to another slab
        // than the input printed with it.
        source.result = jtg2011::calculateDesign(source.input);
    } catch (const CalculationError&) {
        std::cerr << "korvane-check：计算未能完成，未写出完整计算书\n";
        return false;
    }
    const FullReportRequest& request = *options.fullReport;
    source.cover = request.cover;
    source.footerName = footerNameFor(request.path);
    source.version = std::string(korvaneVersion);
    saveFullReport(request.path, jtg2011::buildFullReport(source), progress);
    return true;
}

// One JSON line out for each line in, by the edition the line names (2011
// when it names none); a line that is not a valid input gets an input error
// and the batch goes on.
int runBatch2011(const jtg2011::DesignInput& base) {
    // Records only whether lines were valid inputs. Inadequate slabs and failed calculations are
    // told in their JSON and leave the status at 0.
    bool allValid = true;
    std::string line;
    std::string out;
    // A line that is too long is not the end: it gets its own error object and the loop reads on,
    // so output lines still match input lines one to one.
    for (BatchLineRead read; (read = readBatchLine(std::cin, line)) != BatchLineRead::end;) {
        out.clear();
        if (read == BatchLineRead::tooLong) {
            // Shifting by 20 divides by 1048576 and turns bytes into MiB.
            appendInputErrorJson(
                out, "这一行超过了 " + std::to_string(batchLineLimit >> 20) + " MiB 的长度上限，不是一个设计的输入");
            allValid = false;
        } else if (batchLineEdition(line) == "2002") {
            // New controls for each line, so nothing carries over from the line before. The --set
            // values in base belong to the 2011 input and do not apply here. A line without an
            // edition, or with an unknown one, goes to the branch below.
            InMemoryDesignControls controls;
            const std::string problem = applyBatchLine(line, controls);
            if (problem.empty()) {
                appendCheckJson(out, readDesignInput(controls));
            } else {
                appendInputErrorJson(out, problem);
                allValid = false;
            }
        } else if (const std::string problem = appendBatchLineJson2011(out, line, base); !problem.empty()) {
            appendInputErrorJson(out, problem);
            allValid = false;
        }
        out += '\n';
        // Stops reading once standard output takes no more, for example when the reader of a pipe
        // has gone.
        if (!std::cout.write(out.data(), static_cast<std::streamsize>(out.size()))) break;
    }
    return allValid ? 0 : exitError;
}

}  // namespace

void writeEdition2011Usage(std::ostream& out) {
    out << "  --edition 2002|2011 按哪一版规范的方法验算，默认 2002。2011 时用 --set KEY=VALUE 填写下列输入项，\n"
           "                      规范中按表取用的系数均由设计人员按规范取用后填写；批量输入的每一行可用\n"
           "                      \"edition\": \"2011\" 或 \"2002\" 指明版本\n\nJTG D40-2011 的输入项名称：\n";
    // Taken from the field table, so a field added there appears in the help without a change
    // here.
    for (const jtg2011::InputField& field : jtg2011::inputFields()) {
        out << "  " << field.key << "  " << jtg2011::fieldCaption(field);
        if (!field.unit.empty()) out << "（" << field.unit << "）";
        if (field.fromStandard) out << "，设计人员按规范取用";
        out << '\n';
    }
}

// The last --edition wins, and only that one is checked: "--edition=2002 --edition=2011" gives
// 2011. Other arguments are passed over without complaint, as judging them is left to the parser
// of the edition chosen.
std::optional<std::string> requestedEdition(int argc, char** argv) {
    std::optional<std::string> edition;
    for (ArgumentCursor args(argc, argv); args.next();) {
        const std::string& arg = args.argument();
        if (arg == "--edition") {
            edition = args.path();
        } else if (arg.starts_with("--edition=")) {
            // The prefix is ten characters long. "--edition=" alone leaves an empty text, which
            // the check below refuses.
            edition = arg.substr(10);
        }
    }
    if (edition && *edition != "2002" && *edition != "2011") {
        throw UsageError("--edition 只能是 2002 或 2011，不能是“" + visibleText(*edition) + "”");
    }
    return edition;
}

int runEdition2011(int argc, char** argv) {
    const CheckerOptions options = parseOptions2011(argc, argv);
    if (options.help) {
        printUsage2011();
        return 0;
    }
    jtg2011::DesignInput input;
    // A key given twice keeps the value applied last.
    for (const std::string& assignment : options.assignments) applyAssignment(input, assignment);
    if (options.batch) return runBatch2011(input);
    std::vector<NamedOutput> outputs;
    if (options.csvPath) outputs.push_back({"--csv", *options.csvPath});
    if (options.chartPath) outputs.push_back({"--chart", *options.chartPath});
    if (options.fullReport) outputs.push_back({"--full-report", options.fullReport->path});
    // Done before any calculation, so that a clash of outputs is found before one file could
    // overwrite another.
    refuseSharedOutputs(outputs);
    const bool fileToStandardOutput =
        std::any_of(outputs.begin(), outputs.end(), [](const NamedOutput& o) { return isStandardOutput(o.path); });
    // A file sent to standard output must have it to itself, so the readable text or JSON moves to
    // standard error.
    std::ostream& shown = fileToStandardOutput ? std::cerr : std::cout;
    const int status = options.design ? runDesign2011(options, input, shown) : runCheck2011(options, input, shown);
    if (!options.fullReport) return status;
    // The report is tried whatever the status, so an inadequate slab gets one as well and still
    // returns 1. Only a report that was not written changes the status, to 2.
    return writeFullReport2011(options, input, options.json ? std::cerr : shown) ? status : exitError;
}

}  // namespace korvane::cli
