// korvane-check: checks a design without the window, for an engineer at a
// terminal or for a script.
#include "calc/CalculateDesign.h"
#include "calc/CalculationErrorMessage.h"
#include "calc/PlausibilityWarnings.h"
#include "cli/ArgumentCursor.h"
#include "cli/ArgumentText.h"
#include "cli/AxleLoadOutput.h"
#include "cli/BatchLine.h"
#include "cli/CheckerJson.h"
#include "cli/CheckerOptions.h"
#include "cli/CheckerText.h"
#include "cli/DesignCommand.h"
#include "cli/Edition2011.h"
#include "cli/ExitStatus.h"
#include "cli/FieldSettings.h"
#include "cli/FullReportOutput.h"
#include "cli/Jtg2011Json.h"
#include "cli/OutputPath.h"
#include "cli/ProjectCommand.h"
#include "cli/ReportOutput.h"
#include "cli/StandardStreams.h"
#include "datafile/DesignDataFile.h"
#include "datafile/OutputFileSave.h"
#include "desktop/InstalledData.h"
#include "desktop/ReportFolder.h"
#include "fileio/FileReplacement.h"
#include "input/InMemoryDesignControls.h"
#include "pdf/FullReportFile.h"
#include "report/DocumentWriter.h"
#include "text/Utf8Text.h"
#include "workbench/FullReportTexts.h"

#include <KorvaneVersion.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace korvane;
using namespace korvane::cli;

namespace {

// Carries one run from arguments to exit status. main sets up the process and hands over to check,
// which passes project commands and the 2011 edition to their own code and otherwise parses
// Options. A set of in-memory controls is then filled in a fixed order: data file, axle-load
// survey, --set assignments. A batch uses those controls as the base for each input line; a single
// run reads them into one DesignInput, settles and compares the output paths, and goes through
// runCheck or runDesignWith. Failures below check travel as exceptions, and its handlers turn them
// into a message on standard error and exitError.
constexpr const char* usage = R"(用法：korvane-check [选项]

按 JTG D40-2002 验算水泥混凝土路面板厚。输入从程序的初始值开始。

选项：
  FILE.hd1            从设计数据文件取输入，而不是从初始值开始
  --axle-loads FILE.csv
                      由轴载表（车型,轴型,轴载(kN),日作用次数）换算初期标准轴载，
                      --set 仍在其后生效；只填车型和日作用次数的行（或表头为
                      车型,日作用次数 的表）按车型库展开为该车型的轴组；
                      只读普通文件，最大 16 MiB、100000 行
  --set FIELD=VALUE   设置一个输入项（可重复），FIELD 为输入项名称，
                      如 slabThickness、highwayGrade、steelFibre（0、1 或 2）
  --json              以一个 JSON 对象输出输入和结果
  --batch             从标准输入逐行读取 JSON 对象，每行输出一行 JSON 结果；
                      超过 1 MiB 的一行得到一个输入错误
  --report [PATH]     写出计算书，写到 PATH；没有 PATH 时写成“计算书.Doc”：
                      在程序自己的文件夹里运行时写在程序旁边，安装后（或程序旁边
                      不可写时）写在所用数据文件的文件夹里，否则写在文档文件夹里；
                      PATH 为 - 时写到标准输出
  --full-report PATH  写出完整计算书：PATH 以 .pdf 结尾时为 PDF，以 .doc 或 .rtf 结尾时为
                      Word 文档（RTF）；与 --design 同用时为最薄的满足要求的板厚写出，
                      并附板厚设计表和图；PATH 为 - 时以 PDF 写到标准输出
  --project-name TEXT --section TEXT --designer TEXT --checker TEXT --reviewer TEXT --date TEXT
                      完整计算书封面的项目名称、路段/桩号、设计、复核、审核和日期，
                      各至多 100 个字符、5 行，照原样印出
  --write-data-file PATH
                      把最终的输入保存为设计数据文件；任何输出都不会覆盖
                      本次读入的轴载表、车型库或数据文件，两个输出也不能
                      指向同一个文件
  --design            板厚设计：逐个厚度验算，给出最薄的满足要求的板块厚度；
                      与 --report 同用时为该厚度写出计算书
  --from H --to H --step H
                      设计的厚度范围（m），默认 0.16 至 0.40，步长 0.01
  --bx H:BX[,H:BX…]   设计中按图 B.2.2 查得的温度应力系数读数（厚度 m:Bx），如
                      0.20:0.78,0.30:0.45；读数之间按厚度线性插值，读数以外取最近的
                      读数（外推）；没有读数时各厚度沿用试算厚度的 Bx
  --csv PATH          把设计表保存为 CSV 文件（UTF-8，可用 Excel 打开）；PATH 为 - 时写到标准输出
  --chart PATH.svg    把综合应力随板块厚度的变化画成 SVG 图；PATH 为 - 时写到标准输出
  --project FILE.kvproj
                      项目文件：列出各路段各方案的比较表（可加 --json 或 --csv [PATH]），
                      所有路段选定的方案都满足要求时退出状态为 0；
                      --section NAME 只列出（或只写出）该路段
    --add-section NAME [--station TEXT] [--data-file X.hd1] [--set FIELD=VALUE]
                      添加路段（项目文件不存在时新建），其方案取数据文件或初始值的输入
    --remove-section NAME
                      删除路段
    --export-section NAME X.hd1 [--alternative NAME]
                      把路段选定的（或所给的）方案导出为设计数据文件
    --full-report PATH
                      写出项目的完整计算书：封面、比较表和各路段选定方案的计算
  --help              显示本说明
  --version           显示版本号

输入项名称：
)";

// Extends the options shared through readCheckerOption with those parsed here. designRequest is
// completed in stages: --bx while the arguments are read, most of the rest at the end of
// parseOptions, and reportPath in check once the default path is known.
struct Options : CheckerOptions {
    std::optional<std::string> dataFile;
    std::optional<std::string> writeDataFile;
    std::optional<std::string> axleLoads;
    bool report = false;
    std::string reportPath;  // empty: by the report-folder rule
    bool version = false;
    DesignRequest designRequest;        // --bx read into it; the rest once every option is
    bool fileToStandardOutput = false;  // then the checker's own text goes to standard error
};

// Reads the arguments in one pass and tests combinations only after the loop, because options may
// come in either order: --bx before --design is as good as after it.
Options parseOptions(int argc, char** argv) {
    Options options;
    for (ArgumentCursor args(argc, argv); args.next();) {
        const std::string& arg = args.argument();
        // The shared options get the first look and consume their own values, so the branches
        // below see just what readCheckerOption left.
        if (readCheckerOption(args, options)) continue;
        if (arg == "--version") {
            options.version = true;
        } else if (arg == "--report") {
            options.report = true;
            // The path is optional: a following data file or option is not it.
            if (std::optional<std::string> path = args.optionalPath(namesDataFile)) options.reportPath = *path;
        } else if (arg.starts_with("--report=")) {
            options.report = true;
            // 9 is the length of "--report=", so "--report=out.doc" gives "out.doc". A bare
            // "--report=" leaves the path empty, which later selects the default path just as a
            // plain --report does.
            options.reportPath = arg.substr(9);
        } else if (arg == "--axle-loads") {
            options.axleLoads = args.path();
        } else if (arg == "--write-data-file") {
            options.writeDataFile = args.path();
        } else if (arg == "--bx") {
            std::optional<std::string>& readings = options.designRequest.bxReadings;
            const std::string more = args.text();
            // Repeated --bx options add up instead of replacing each other: "0.20:0.78" followed
            // by "0.30:0.45" becomes "0.20:0.78,0.30:0.45", the same text as one option with both
            // readings.
            readings = readings ? *readings + "," + more : more;
            options.designOptionGiven = true;
        } else if (!arg.starts_with("-") && !options.dataFile) {
            // Just the first bare word is the data file. A second one, or an unknown word starting
            // with "-", falls through to the usage error.
            options.dataFile = arg;
        } else {
            throw UsageError("无法识别的参数“" + shownPath(arg) + "”，请用 --help 查看用法");
        }
    }
    if (options.designOptionGiven && !options.design)
        throw UsageError("--from、--to、--step、--bx、--csv 和 --chart 只用于 --design");
    if (options.batch) {
        // Each of these is for one design; a batch has many.
        if (options.design) throw UsageError("--design 不能与 --batch 同用");
        if (options.report) throw UsageError("--report 不能与 --batch 同用");
        if (options.writeDataFile) throw UsageError("--write-data-file 不能与 --batch 同用");
    }
    if (options.axleLoads && options.batch) throw UsageError("--axle-loads 不能与 --batch 同用");
    if (options.fullReport && options.batch) throw UsageError("--full-report 不能与 --batch 同用");
    finishFullReportOption(options);
    // Counts the outputs that would go to standard output. Two documents there would run into each
    // other, so more than one is refused. An option that was not given contributes an empty
    // optional and counts as 0.
    int toStandardOutput = 0;
    for (const std::optional<std::string>& path :
         {options.report ? std::optional(options.reportPath) : std::nullopt, options.csvPath, options.chartPath,
          options.fullReport ? std::optional(options.fullReport->path) : std::nullopt}) {
        toStandardOutput += path && isStandardOutput(*path);
    }
    if (toStandardOutput > 1) throw UsageError("--report、--full-report、--csv 和 --chart 中只能有一个写到标准输出");
    // With exactly one document on standard output, check moves the readable text to standard
    // error so that the two do not mix.
    options.fileToStandardOutput = toStandardOutput == 1;
    options.designRequest.range = options.range;
    options.designRequest.csvPath = options.csvPath;
    options.designRequest.chartPath = options.chartPath;
    options.designRequest.json = options.json;
    options.designRequest.report = options.report;
    return options;
}

void printUsage() {
    // The usage text ends with the heading of the field list; the names below it come from
    // designFields(), so the list follows the field table without an edit here.
    std::cout << usage;
    for (const FieldInfo& field : designFields()) {
        std::cout << "  " << field.name << "  " << captionWithoutColon(field.caption) << '\n';
    }
    std::cout << '\n';
    writeEdition2011Usage(std::cout);
}

// One JSON line out for each line in; a line that is not a valid input object
// gets an input error and the batch goes on.
int runBatch(const InMemoryDesignControls& base) {
    // Turns false on input errors alone. The outcome of appendCheckJson is not looked at, so a
    // batch with a valid but inadequate design can still end with 0; a caller must read each
    // line's JSON for the verdict.
    bool allValid = true;
    std::string line;
    std::string out;
    for (BatchLineRead read; (read = readBatchLine(std::cin, line)) != BatchLineRead::end;) {
        out.clear();
        // Each line starts from a fresh copy of the base, so a field set by one line does not leak
        // into the next.
        InMemoryDesignControls controls = base;
        // A line may name the 2011 edition: its own keys, checked by the 2011 method.
        const bool edition2011 = read == BatchLineRead::line && batchLineEdition(line) == "2011";
        // An empty problem means the line was accepted. The line's text is used only when it was
        // read whole; an overlong one gets the length message instead, where the shift by 20 turns
        // bytes into MiB (1048576 >> 20 is 1).
        const std::string problem =
            edition2011 ? appendBatchLineJson2011(out, line)
            : read == BatchLineRead::tooLong
                ? "这一行超过了 " + std::to_string(batchLineLimit >> 20) + " MiB 的长度上限，不是一个设计的输入"
                : applyBatchLine(line, controls);
        if (problem.empty()) {
            // The 2011 branch has already put its result into out, so only the other edition still
            // has to be calculated here.
            if (!edition2011) appendCheckJson(out, readDesignInput(controls));
        } else {
            appendInputErrorJson(out, problem);
            allValid = false;
        }
        out += '\n';
        if (!std::cout.write(out.data(), static_cast<std::streamsize>(out.size()))) break;  // finishOutput says so
    }
    // A failed read also ends the loop above, so it has to be told apart from a normal end of
    // input before the status is chosen.
    if (reportInputFailure()) return exitError;
    return allValid ? 0 : exitError;
}

// Checks one thickness and returns the status for its outcome. `shown` takes the answer; in JSON
// mode the report's messages go to standard error instead, so that the answer stays one JSON
// object.
int runCheck(const Options& options, const DesignInput& input, const std::optional<AxleLoadSurvey>& survey,
             std::ostream& shown) {
    if (options.json) {
        // The JSON is built in a string first, because the survey has to be merged into the
        // finished object before it is printed.
        std::string out;
        const CheckOutcome outcome = appendCheckJson(out, input);
        if (survey) {
            writeJsonWithAxleLoads(shown, out, *survey);
        } else {
            shown << out;
        }
        shown << '\n';
        if (options.report) writeReportFor(input, options.reportPath, std::cerr);
        return exitCode(outcome);
    }
    if (survey) {
        writeAxleLoads(shown, *survey);
        shown << '\n';
    }
    // Printed before the calculation, so the inputs are on view even when calculateDesign throws
    // and only an error message follows.
    shown << describeInputs(input) << '\n';
    try {
        const DesignResult result = calculateDesign(input);
        shown << describeResult(result) << describeWarnings(plausibilityWarnings(input, result));
        if (options.report) {
            shown << '\n';
            writeReportFor(input, options.reportPath, shown);
        }
        return result.thicknessAdequate ? exitAdequate : exitInadequate;
    } catch (const CalculationError& error) {
        // Reached before the report is written if calculateDesign threw, so no report file is
        // started for a design that could not be calculated.
        shown << terminalText(calculationErrorMessage(error, input)) << '\n';
        return exitError;
    }
}

// Without a path the report goes by the rule for this copy of the program,
// beside the data file that the run read or wrote when it is installed.
std::string defaultCheckerReportPath(const Options& options) {
    // The file written wins over the file read: with both a.hd1 as input and --write-data-file
    // b.hd1, the report goes by b.hd1. With neither, the rule gets an empty path.
    const std::string lastDataFile = options.writeDataFile ? *options.writeDataFile : options.dataFile.value_or("");
    return defaultReportPath(lastDataFile, userDocumentsFolder());
}

// Adds the survey to the output of runDesign. Text output simply puts the survey first; JSON
// output is captured so that the survey can be merged into the object, and the status passes
// through unchanged.
int runDesignWith(const Options& options, const DesignInput& input, const std::optional<AxleLoadSurvey>& survey,
                  std::ostream& shown) {
    if (!survey) return runDesign(options.designRequest, input, shown, std::cerr);
    if (!options.json) {
        writeAxleLoads(shown, *survey);
        shown << '\n';
        return runDesign(options.designRequest, input, shown, std::cerr);
    }
    std::ostringstream json;
    const int status = runDesign(options.designRequest, input, json, std::cerr);
    std::string out = json.str();
    // Only output that begins as a JSON object can take the survey. Anything else, such as empty
    // output, is passed on as it came.
    if (out.starts_with('{')) {
        writeJsonWithAxleLoads(shown, out, *survey);
    } else {
        shown << out;
    }
    return status;
}

// Pairs each requested output path with its option for the clash test in check. Call it after the
// default report path has been filled in; before that, --report without a path would take part
// with an empty one.
std::vector<NamedOutput> namedOutputs(const Options& options) {
    std::vector<NamedOutput> outputs;
    const auto add = [&](std::string_view option, const std::optional<std::string>& path) {
        if (path) outputs.push_back({option, *path});
    };
    add("--write-data-file", options.writeDataFile);
    add("--report", options.report ? std::optional(options.reportPath) : std::nullopt);
    add("--full-report", options.fullReport ? std::optional(options.fullReport->path) : std::nullopt);
    add("--csv", options.csvPath);
    add("--chart", options.chartPath);
    return outputs;
}

int check(int argc, char** argv) {
    try {
        // Project commands and the 2011 edition are recognised from the raw arguments, before
        // parseOptions, since each has its own handling of them.
        if (isProjectCommand(argc, argv))
            return runProjectCommand(parseProjectRequest(argc, argv), std::cout, std::cerr);
        if (requestedEdition(argc, argv) == "2011") return runEdition2011(argc, argv);
        Options options = parseOptions(argc, argv);
        if (options.help) {
            printUsage();
            return 0;
        }
        if (options.version) {
            std::cout << "korvane-check " << korvaneVersion << '\n';
            return 0;
        }
        InMemoryDesignControls controls;
        if (options.dataFile) readDesignDataFile(*options.dataFile, controls);
        std::optional<AxleLoadSurvey> survey;
        if (options.axleLoads) {
            // The vehicle library is passed as a function, so its files are loaded only when the
            // table has rows that name just a vehicle and a count.
            survey = loadAxleLoadSurvey(*options.axleLoads, [] {
                const VehicleLibraryPaths paths = vehicleLibraryPaths();
                return loadVehicleLibrary(paths.shipped, paths.user);
            });
            // The survey's Ns replaces the value from the data file. It has to be set before the
            // assignments below, so that --set initialAxleLoads=... still has the last word.
            applyFieldSetting(controls, "initialAxleLoads", initialAxleLoadsText(survey->conversion.Ns));
        }
        for (const std::string& assignment : options.assignments) applyFieldAssignment(controls, assignment);
        // By now the controls hold the data file and the --set values, which therefore serve as
        // defaults for each batch line.
        if (options.batch) return runBatch(controls);
        const DesignInput input = readDesignInput(controls);
        // Filled in before the clash test, so that a default path is compared with the other
        // outputs too.
        if (options.report && options.reportPath.empty()) options.reportPath = defaultCheckerReportPath(options);
        // Has to come before the first write: once the data file below is saved, refusing a shared
        // path would be too late.
        refuseSharedOutputs(namedOutputs(options));
        if (options.writeDataFile) {
            try {
                refuseInputOfThisRun(*options.writeDataFile);
            } catch (const FileSaveError& error) {
                // Rethrown as a data file error, so that the refusal is reported by the same
                // handler as a failed save of that file.
                throw DataFileError(DataFileError::Kind::save, error.what());
            }
            // Saved before the calculation, so the inputs are kept even if the design proves
            // inadequate or cannot be calculated.
            writeDesignDataFile(*options.writeDataFile, input);
        }
        options.designRequest.reportPath = options.reportPath;
        // A file on standard output keeps it to itself.
        std::ostream& shown = options.fileToStandardOutput ? std::cerr : std::cout;
        const int status =
            options.design ? runDesignWith(options, input, survey, shown) : runCheck(options, input, survey, shown);
        if (!options.fullReport) return status;
        // With --json the progress text would break up the JSON on standard output, so it goes to
        // standard error.
        std::ostream& progress = options.json ? std::cerr : shown;
        const bool written = writeFullReportFor(*options.fullReport, input, survey,
                                                options.design ? &options.designRequest : nullptr, progress, std::cerr);
        // A full report that could not be written overrides the verdict: an adequate design then
        // still ends in exitError.
        return written ? status : exitError;
    } catch (const DataFileError& error) {
        // Two lines: the general message for the user, then the detail of what went wrong.
        std::cerr << error.userMessage() << '\n' << terminalText(error.what()) << '\n';
        return exitError;
    } catch (const DocumentWriterError& error) {
        std::cerr << terminalText(documentWriterErrorMessage(error)) << '\n';
        return exitError;
    } catch (const AxleLoadTableError& error) {
        std::cerr << "korvane-check：轴载表有误，未采用：\n" << terminalText(error.what()) << '\n';
        return exitError;
    } catch (const UsageError& error) {
        std::cerr << "korvane-check：" << visibleText(error.what()) << '\n';
        return exitError;
    } catch (const std::bad_alloc&) {
        // This handler must stay above the one for std::exception, the base of std::bad_alloc, or
        // it would not be reached. The message is a literal, so no string has to be built when
        // memory is short.
        std::cerr << "korvane-check：内存不足，未能完成\n";
        return exitError;
    } catch (const std::exception& error) {
        std::cerr << "korvane-check：意外的错误，未能完成：" << visibleText(error.what()) << '\n';
        return exitError;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // A file-size limit then fails the save with its reason instead of killing
    // the checker half-way.
    std::signal(SIGXFSZ, SIG_IGN);
    // A reader that closes the pipe early gets the same: the output is cut
    // short, which is status 2 with its reason, not a silent death.
    std::signal(SIGPIPE, SIG_IGN);
    // Has to come before check, which may print at once; text written earlier would bypass the
    // buffer that remembers a failed write.
    useOwnStandardOutput();
    removeTemporaryFilesOnInterrupt();
    // finishOutput runs after check has printed everything, so a run that check counts as a
    // success still returns 2 if its output was cut short.
    return finishOutput(check(argc, argv));
}
