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
#include <QFileInfo>
#include <QTemporaryDir>

namespace korvane {
namespace {

constexpr std::string_view printTitle = "打印完整计算书";

}  // namespace

std::optional<FullReportRequest> Form1::askFullReportRequest() {
    FullReportRequest request;
    request.input = readDesignInput(*this);
    if (resultsView_ && resultsView_->isVisible()) {
        request.range = resultsView_->range();
        request.bxReadings = resultsView_->bxReadingRows();
    }
    if (axleLoadDialog_) request.survey = axleLoadDialog_->adopted();
    // Asked before the cover: no cover is worth entering for inputs that do not compute.
    if (auto refused = fullReportSource(request); std::holds_alternative<Message>(refused)) {
        const Message& message = std::get<Message>(refused);
        dialogs_.showMessage(message.text, message.title);
        return std::nullopt;
    }
    const std::optional<CoverBlock> cover = askCover(dialogs_, cover_);
    if (!cover) return std::nullopt;
    request.cover = *cover;
    return request;
}

std::optional<FullReport> Form1::buildFullReportFor(FullReportRequest request, const std::string& footerName) {
    request.footerName = footerName;
    std::variant<FullReportSource, Message> source = fullReportSource(request);
    if (const Message* refused = std::get_if<Message>(&source)) {
        dialogs_.showMessage(refused->text, refused->title);
        return std::nullopt;
    }
    return buildFullReport(std::get<FullReportSource>(source));
}

std::optional<std::string> Form1::chooseFullReportPath(const std::string& besideFile, const std::string& baseName) {
    return korvane::chooseFullReportPath(dialogs_, besideFile, baseName);
}

void Form1::writeFullReport() {
    std::optional<FullReportRequest> request = askFullReportRequest();
    if (!request) return;

    const std::optional<std::string> path = chooseFullReportPath(lastDataFile_, fullReportBaseName(lastDataFile_));
    if (!path) return;

    const std::optional<FullReport> report =
        buildFullReportFor(*request, QFileInfo(QString::fromStdString(*path)).fileName().toStdString());
    if (!report) return;
    try {
        korvane::writeFullReport(*path, *report);
    } catch (const DocumentWriterError& error) {
        dialogs_.showMessage(documentWriterErrorMessage(error), std::string(documentWriterErrorTitle));
        return;
    }
    reportWritten(*path);
    if (dialogs_.offerToOpen(fullReportWritten(*path), std::string(fullReportTitle))) openReport();
}

void Form1::printFullReport() {
    std::optional<FullReportRequest> request = askFullReportRequest();
    if (!request) return;
    // The name the print queue shows, and the report's footer.
    const std::string name = fullReportBaseName(lastDataFile_) + ".pdf";
    const std::optional<FullReport> report = buildFullReportFor(*request, name);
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
