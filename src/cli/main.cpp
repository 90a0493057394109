// korvane-check: checks a design without the window, for an engineer at a
// terminal or for a script.
#include "calc/CalculateDesign.h"
#include "calc/CalculationErrorMessage.h"
#include "cli/BatchLine.h"
#include "cli/CheckerJson.h"
#include "cli/CheckerText.h"
#include "cli/FieldSettings.h"
#include "datafile/DesignDataFile.h"
#include "report/RtfDocumentWriter.h"
#include "input/InMemoryDesignControls.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

using namespace korvane;
using namespace korvane::cli;

namespace {

constexpr int exitAdequate = 0;
constexpr int exitInadequate = 1;
constexpr int exitError = 2;

constexpr const char* usage = R"(用法：korvane-check [选项]

按 JTG D40-2002 验算水泥混凝土路面板厚。输入从程序的初始值开始。

选项：
  FILE.hd1            从设计数据文件取输入，而不是从初始值开始
  --set FIELD=VALUE   设置一个输入项（可重复），FIELD 为输入项名称，
                      如 slabThickness、highwayGrade、steelFibre（0、1 或 2）
  --json              以一个 JSON 对象输出输入和结果
  --batch             从标准输入逐行读取 JSON 对象，每行输出一行 JSON 结果
  --report [PATH]     写出计算书，写到 PATH，没有 PATH 时写到程序所在文件夹的“计算书.Doc”
  --write-data-file PATH
                      把最终的输入保存为设计数据文件
  --help              显示本说明

输入项名称：
)";

int exitCode(CheckOutcome outcome) {
    switch (outcome) {
    case CheckOutcome::adequate: return exitAdequate;
    case CheckOutcome::inadequate: return exitInadequate;
    case CheckOutcome::calculationError: break;
    }
    return exitError;
}

struct Options {
    std::optional<std::string> dataFile;
    std::optional<std::string> writeDataFile;
    bool report = false;
    std::string reportPath;  // empty: the program's folder
    std::vector<std::string> assignments;
    bool json = false;
    bool batch = false;
    bool help = false;
};

Options parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw UsageError(arg + " 需要一个参数");
            return argv[++i];
        };
        if (arg == "--set") {
            options.assignments.push_back(value());
        } else if (arg.starts_with("--set=")) {
            options.assignments.push_back(arg.substr(6));
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "--batch") {
            options.batch = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--report") {
            options.report = true;
            // The path is optional: a following data file or option is not it.
            if (i + 1 < argc && argv[i + 1][0] != '-' && !std::string_view(argv[i + 1]).ends_with(".hd1")) {
                options.reportPath = argv[++i];
            }
        } else if (arg.starts_with("--report=")) {
            options.report = true;
            options.reportPath = arg.substr(9);
        } else if (arg == "--write-data-file") {
            options.writeDataFile = value();
        } else if (!arg.starts_with("-") && !options.dataFile) {
            options.dataFile = arg;
        } else {
            throw UsageError("无法识别的参数“" + arg + "”，请用 --help 查看用法");
        }
    }
    return options;
}

void printUsage() {
    std::cout << usage;
    for (const FieldInfo& field : designFields()) {
        std::cout << "  " << field.name << "  " << captionWithoutColon(field.caption) << '\n';
    }
}

// One JSON line out for each line in; a line that is not a valid input object
// gets an input error and the batch goes on.
int runBatch(const InMemoryDesignControls& base) {
    std::ios::sync_with_stdio(false);
    bool allValid = true;
    std::string line;
    std::string out;
    while (std::getline(std::cin, line)) {
        out.clear();
        InMemoryDesignControls controls = base;
        const std::string problem = applyBatchLine(line, controls);
        if (problem.empty()) {
            appendCheckJson(out, readDesignInput(controls));
        } else {
            appendInputErrorJson(out, problem);
            allValid = false;
        }
        out += '\n';
        std::cout.write(out.data(), static_cast<std::streamsize>(out.size()));
    }
    return allValid ? 0 : exitError;
}

// Message box texts break their lines with carriage returns.
std::string terminalText(std::string text) {
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text;
}

// Writes the report of a successful calculation and says where it lies.
void writeReportFor(const Options& options, const DesignInput& input, std::ostream& where) {
    DesignResult result;
    try {
        result = calculateDesign(input);
    } catch (const CalculationError&) {
        return;  // no report for a failed calculation; the check says why
    }
    const std::string path = options.reportPath.empty() ? reportPath() : options.reportPath;
    RtfDocumentWriter writer;
    RecordingMessageSink messages;
    writeReport(buildReport(input, result), writer, messages, path);
    where << terminalText(messages.shown.front().text) << '\n';
}

int runCheck(const Options& options, const DesignInput& input) {
    if (options.json) {
        std::string out;
        const CheckOutcome outcome = appendCheckJson(out, input);
        std::cout << out << '\n';
        if (options.report) writeReportFor(options, input, std::cerr);
        return exitCode(outcome);
    }
    std::cout << describeInputs(input) << '\n';
    try {
        const DesignResult result = calculateDesign(input);
        std::cout << describeResult(result);
        if (options.report) {
            std::cout << '\n';
            writeReportFor(options, input, std::cout);
        }
        return result.thicknessAdequate ? exitAdequate : exitInadequate;
    } catch (const CalculationError& error) {
        std::cout << terminalText(calculationErrorMessage(error, input)) << '\n';
        return exitError;
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Options options = parseOptions(argc, argv);
        if (options.help) {
            printUsage();
            return 0;
        }
        InMemoryDesignControls controls;
        if (options.dataFile) readDesignDataFile(*options.dataFile, controls);
        for (const std::string& assignment : options.assignments) applyFieldAssignment(controls, assignment);
        if (options.batch) return runBatch(controls);
        const DesignInput input = readDesignInput(controls);
        if (options.writeDataFile) writeDesignDataFile(*options.writeDataFile, input);
        return runCheck(options, input);
    } catch (const DataFileError& error) {
        std::cerr << error.userMessage() << '\n' << error.what() << '\n';
        return exitError;
    } catch (const DocumentWriterError& error) {
        std::cerr << terminalText(documentWriterErrorMessage(error)) << '\n';
        return exitError;
    } catch (const UsageError& error) {
        std::cerr << "korvane-check：" << error.what() << '\n';
        return exitError;
    }
}
