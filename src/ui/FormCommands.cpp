// The five commands of the main window. Each runs to its end inside its
// button's click; dialogs and message boxes are modal.
#include "ui/Form1.h"

#include "calc/CalculateDesign.h"
#include "calc/CalculationErrorMessage.h"
#include "datafile/DesignDataFile.h"
#include "report/ReportDocument.h"
#include "report/ReportFolder.h"
#include "report/RtfDocumentWriter.h"
#include "ui/AboutBox.h"

#include <QStandardPaths>

#include <optional>

namespace korvane {
namespace {

// Each filter is a description, a bar and a pattern. As the description ends in its own pattern in
// parentheses, qtFileFilter passes it on unchanged.
constexpr std::string_view saveFilter = "路面厚度计算(*.hd1)|*.hd1";
constexpr std::string_view saveTitle = "储存厚度计算文件为...";
constexpr std::string_view openFilter = "厚度计算数据文件(*.hd1)|*.hd1";
constexpr std::string_view openTitle = "打开厚度计算数据文件...";

}  // namespace

void Form1::calculate() {
    // One reading of the controls serves the calculation, its error message and the report, so all
    // three speak of the same values.
    const DesignInput input = readDesignInput(*this);
    std::optional<DesignResult> result;
    try {
        result = calculateDesign(input);
    } catch (const CalculationError& error) {
        dialogs_.showMessage(calculationErrorMessage(error, input), std::string(calculationErrorTitle));
        return;
    }
    // The result is set here: the failing path above has returned, so no report is written for a
    // design that could not be calculated.
    const ReportDocument report = buildReport(input, *result);
    RtfDocumentWriter writer;
    try {
        const std::string documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
        // A report file set beforehand wins; otherwise the path is derived from the last data file
        // and the documents folder.
        writeReport(report, writer, dialogs_, reportFile_.empty() ? defaultReportPath(lastDataFile_, documents) : reportFile_);
    } catch (const DocumentWriterError& error) {
        dialogs_.showMessage(documentWriterErrorMessage(error), std::string(documentWriterErrorTitle));
    }
}

// Either file dialog starts on the path last chosen in either of them.
std::optional<std::string> Form1::choosePath(FileDialog dialog, std::string_view title, std::string_view filter) {
    std::optional<std::string> path =
        (dialogs_.*dialog)({std::string(title), std::string(filter), lastChosenPath_});
    // Cancelling keeps the former path as the starting point for the next dialog.
    if (path) lastChosenPath_ = *path;
    return path;
}

void Form1::save() {
    const std::optional<std::string> path = choosePath(&Dialogs::savePath, saveTitle, saveFilter);
    if (!path) return;
    try {
        writeDesignDataFile(*path, readDesignInput(*this));
        // Set only once the file is written, so after a failed save the default report path still
        // follows the last good data file.
        lastDataFile_ = *path;
    } catch (const DataFileError&) {
        dialogs_.showMessage(std::string(saveErrorText), std::string(saveErrorTitle));
    }
}

void Form1::open() {
    const std::optional<std::string> path = choosePath(&Dialogs::openPath, openTitle, openFilter);
    if (path) openFile(*path);
}

void Form1::openFile(const std::string& path) {
    // Set here as well as in choosePath, because a path can arrive without a dialog. It is kept
    // even when reading fails, so the next dialog starts at that file.
    lastChosenPath_ = path;
    try {
        // The form itself receives the values; lastDataFile_ changes only after the whole read has
        // succeeded.
        readDesignDataFile(path, *this);
        lastDataFile_ = path;
    } catch (const DataFileError&) {
        dialogs_.showMessage(std::string(openErrorText), std::string(openErrorTitle));
    }
}

void Form1::showAbout() { dialogs_.showMessage(aboutText(), std::string(aboutTitle)); }

}  // namespace korvane
