// 文件 → 完整计算书… and 打印…: the complete report of the inputs as they
// stand, with the design of the results view when it is open, as PDF or Word,
// or printed.
#include "ui/Form1.h"

#include "desktop/ReportFolder.h"
#include "fileio/FileReplacement.h"
#include "pdf/FullReportFile.h"
#include "ui/AxleLoadDialog.h"
#include "ui/FullReportCommand.h"
#include "ui/PdfPageCount.h"
#include "ui/QtText.h"
#include "ui/ResultsView.h"
#include "ui/SaveDestination.h"
#include "workbench/FullReportTexts.h"

#include <QDir>
#include <QTemporaryDir>

namespace korvane {
namespace {

constexpr std::string_view printTitle = "打印完整计算书";

}  // namespace

FullReportRequest Form1::fullReportRequest() {
    FullReportRequest request;
    request.input = readDesignInput(*this);
    if (resultsView_ && resultsView_->isVisible()) {
        request.range = resultsView_->range();
        request.bxReadings = resultsView_->bxReadingRows();
    }
    if (axleLoadDialog_) request.survey = axleLoadDialog_->adopted();
    return request;
}

std::optional<std::string> Form1::chooseFullReportPath(const std::string& besideFile, const std::string& baseName) {
    return korvane::chooseFullReportPath(dialogs_, besideFile, baseName);
}

void Form1::writeFullReport() {
    const std::optional<std::string> path = runFullReportCommand(dialogs_, lastDataFile_, fullReportRequest(), cover_);
    if (!path) return;
    reportWritten(*path);
    if (dialogs_.offerToOpen(fullReportWritten(*path), std::string(fullReportTitle))) openReport();
}

void Form1::printFullReport() {
    const std::optional<FullReportRequest> request = askFullReportRequest(dialogs_, fullReportRequest(), cover_);
    if (!request) return;
    // The name the print queue shows, and the report's footer.
    const std::string name = fullReportBaseName(lastDataFile_) + ".pdf";
    const std::optional<FullReport> report = buildFullReportFor(dialogs_, *request, name);
    if (!report) return;
    std::string pdf;
    try {
        pdf = formatFullReport(*report, FullReportFormat::pdf);
    } catch (const DocumentWriterError& error) {
        dialogs_.showMessage(documentWriterErrorMessage(error), std::string(documentWriterErrorTitle));
        return;
    }
    const std::optional<PrintChoice> choice = dialogs_.choosePrint(pdfPageCount(pdf));
    if (!choice) return;
    // The PDF goes to the printing system as it is, from a file of its own
    // that lives until the job is handed over.
    const QTemporaryDir scratch;
    const std::string file = QDir(scratch.path()).filePath(qs(name)).toStdString();
    try {
        if (!scratch.isValid()) throw FileSaveError("无法建立临时文件夹：" + scratch.errorString().toStdString());
        replaceFileContents(file, pdf);
    } catch (const FileSaveError& error) {
        dialogs_.showMessage(error.what(), std::string(printTitle));
        return;
    }
    if (const std::optional<std::string> failure = dialogs_.sendToPrinter({pdf, file, name, *choice}))
        dialogs_.showMessage("未能打印完整计算书\r" + *failure, std::string(printTitle));
}

}  // namespace korvane
