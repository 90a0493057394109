// 文件 → 完整计算书…: the complete report of the inputs as they stand, with
// the design of the results view when it is open, as PDF or Word.
#include "ui/Form1.h"

#include "desktop/ReportFolder.h"
#include "pdf/FullReportFile.h"
#include "ui/AxleLoadDialog.h"
#include "ui/QtText.h"
#include "ui/ResultsView.h"
#include "ui/SaveDestination.h"
#include "ui/UserSettings.h"
#include "workbench/FullReportRequest.h"
#include "workbench/FullReportTexts.h"

#include <QDir>
#include <QFileInfo>

namespace korvane {
namespace {

constexpr std::string_view fullReportFilter = "PDF 或 Word 文档 (*.pdf *.doc *.rtf)|*.pdf *.doc *.rtf";

// The cover is the engineer's, not the design's: kept per user between runs.
QString coverSetting(const CoverField& field) { return QStringLiteral("fullReportCover/") + qs(field.key); }

CoverBlock rememberedCover() {
    UserSettings settings(QStringLiteral("Korvane"));
    CoverBlock cover;
    for (const CoverField& field : coverBlockFields) {
        cover.*field.member = settings.value(coverSetting(field)).toString().toStdString();
    }
    return coverWithDefaultDate(cover, localToday());
}

void rememberCover(const CoverBlock& cover) {
    UserSettings settings(QStringLiteral("Korvane"));
    for (const CoverField& field : coverBlockFields) {
        settings.setValue(coverSetting(field), QString::fromStdString(cover.*field.member));
    }
}

}  // namespace

// Beside the file, named after it; else in the documents folder. A name
// without a report's extension is a PDF.
std::optional<std::string> Form1::chooseFullReportPath(const std::string& besideFile, const std::string& baseName) {
    const QString name = QString::fromStdString(baseName) + QStringLiteral(".pdf");
    QString start = name;
    if (!besideFile.empty()) {
        start = QFileInfo(QString::fromStdString(besideFile)).dir().filePath(name);
    } else if (const std::string documents = userDocumentsFolder(); !documents.empty()) {
        // The documents folder by the checker's rule, never one under the root.
        start = QDir(QString::fromStdString(documents)).filePath(name);
    }
    std::optional<std::string> path = chooseSaveDestination(
        dialogs_, {std::string(fullReportTitle), std::string(fullReportFilter), start.toStdString()});
    if (path && !fullReportFormat(*path)) *path += ".pdf";
    return path;
}

void Form1::writeFullReport() {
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
        return;
    }
    const std::optional<CoverBlock> cover = dialogs_.editCover(rememberedCover());
    if (!cover) return;
    rememberCover(*cover);

    const std::optional<std::string> path = chooseFullReportPath(lastDataFile_, fullReportBaseName(lastDataFile_));
    if (!path) return;

    request.cover = *cover;
    request.footerName = QFileInfo(QString::fromStdString(*path)).fileName().toStdString();
    std::variant<FullReportSource, Message> source = fullReportSource(request);
    if (const Message* refused = std::get_if<Message>(&source)) {
        dialogs_.showMessage(refused->text, refused->title);
        return;
    }
    try {
        korvane::writeFullReport(*path, buildFullReport(std::get<FullReportSource>(source)));
    } catch (const DocumentWriterError& error) {
        dialogs_.showMessage(documentWriterErrorMessage(error), std::string(documentWriterErrorTitle));
        return;
    }
    dialogs_.showMessage(fullReportWritten(*path), std::string(fullReportTitle));
}

}  // namespace korvane
