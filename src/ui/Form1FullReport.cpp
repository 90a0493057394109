// 文件 → 完整计算书…: the complete report of the inputs as they stand, with
// the design of the results view when it is open, as PDF or Word.
#include "ui/Form1.h"

#include "calc/CalculateDesign.h"
#include "calc/CalculationErrorMessage.h"
#include "desktop/ReportFolder.h"
#include "pdf/FullReportFile.h"
#include "report/FullReportContent.h"
#include "report/FullReportTexts.h"
#include "ui/AxleLoadDialog.h"
#include "ui/QtText.h"
#include "ui/ResultsView.h"
#include "ui/SaveDestination.h"

#include <KorvaneVersion.h>

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace korvane {
namespace {

constexpr std::string_view fullReportFilter = "PDF 或 Word 文档 (*.pdf *.doc *.rtf)|*.pdf *.doc *.rtf";

// The cover is the engineer's, not the design's: kept per user between runs.
QString coverSetting(const CoverField& field) { return QStringLiteral("fullReportCover/") + qs(field.key); }

CoverBlock rememberedCover() {
    QSettings settings(QStringLiteral("Korvane"), QStringLiteral("Korvane"));
    CoverBlock cover;
    for (const CoverField& field : coverBlockFields) {
        cover.*field.member = settings.value(coverSetting(field)).toString().toStdString();
    }
    if (cover.date.empty()) cover.date = QDate::currentDate().toString(Qt::ISODate).toStdString();
    return cover;
}

void rememberCover(const CoverBlock& cover) {
    QSettings settings(QStringLiteral("Korvane"), QStringLiteral("Korvane"));
    for (const CoverField& field : coverBlockFields) {
        settings.setValue(coverSetting(field), QString::fromStdString(cover.*field.member));
    }
}

}  // namespace

void Form1::writeFullReport() {
    const DesignInput input = readDesignInput(*this);
    FullReportSource source;
    source.input = input;
    try {
        source.result = calculateDesign(input);
    } catch (const CalculationError& error) {
        dialogs_.showMessage(calculationErrorMessage(error, input), std::string(calculationErrorTitle));
        return;
    }
    // The traffic came from the survey while the form holds the Ns it gave.
    if (axleLoadDialog_ && axleLoadDialog_->adopted() &&
        input.initialAxleLoads == initialAxleLoadsText(axleLoadDialog_->adopted()->conversion.Ns)) {
        source.survey = axleLoadDialog_->adopted();
    }
    const std::optional<CoverBlock> cover = dialogs_.editCover(rememberedCover());
    if (!cover) return;
    rememberCover(*cover);

    // Beside the design file, named after it; else in the documents folder.
    QString start;
    if (!lastDataFile_.empty()) {
        const QFileInfo design(QString::fromStdString(lastDataFile_));
        start = design.dir().filePath(QString::fromStdString(fullReportBaseName(lastDataFile_)) + ".pdf");
    } else {
        // The documents folder by the checker's rule, never one under the root.
        const std::string documents = userDocumentsFolder();
        start = documents.empty() ? QStringLiteral("计算书.pdf")
                                  : QDir(QString::fromStdString(documents)).filePath(QStringLiteral("计算书.pdf"));
    }
    std::optional<std::string> path = chooseSaveDestination(
        dialogs_, {std::string(fullReportTitle), std::string(fullReportFilter), start.toStdString()});
    if (!path) return;
    if (!fullReportFormat(*path)) *path += ".pdf";

    if (resultsView_ && resultsView_->isVisible() && !resultsView_->design().rows.empty()) {
        source.design = resultsView_->design();
    }
    source.cover = *cover;
    source.footerName = QFileInfo(QString::fromStdString(*path)).fileName().toStdString();
    source.version = std::string(korvaneVersion);
    try {
        korvane::writeFullReport(*path, buildFullReport(source));
    } catch (const DocumentWriterError& error) {
        dialogs_.showMessage(documentWriterErrorMessage(error), std::string(documentWriterErrorTitle));
        return;
    }
    dialogs_.showMessage(fullReportWritten(*path), std::string(fullReportTitle));
}

}  // namespace korvane
