#include "ui/FullReportCommand.h"

#include "desktop/ReportFolder.h"
#include "ui/QtText.h"
#include "ui/SaveDestination.h"
#include "ui/UserSettings.h"
#include "workbench/FullReportRequest.h"

#include <QDir>
#include <QFileInfo>

namespace korvane {
namespace {

constexpr std::string_view fullReportFilter = "PDF 或 Word 文档 (*.pdf *.doc *.rtf)|*.pdf *.doc *.rtf";

QString coverSetting(const CoverField& field) { return QStringLiteral("fullReportCover/") + qs(field.key); }

}  // namespace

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

std::optional<std::string> chooseFullReportPath(Dialogs& dialogs, const std::string& dataFile) {
    const QString name = QString::fromStdString(fullReportBaseName(dataFile)) + QStringLiteral(".pdf");
    QString start = name;
    if (!dataFile.empty()) {
        start = QFileInfo(QString::fromStdString(dataFile)).dir().filePath(name);
    } else if (const std::string documents = userDocumentsFolder(); !documents.empty()) {
        // The documents folder by the checker's rule, never one under the root.
        start = QDir(QString::fromStdString(documents)).filePath(name);
    }
    std::optional<std::string> path = chooseSaveDestination(
        dialogs, {std::string(fullReportTitle), std::string(fullReportFilter), start.toStdString()});
    if (path && !fullReportFormat(*path)) *path += ".pdf";
    return path;
}

std::string footerNameOf(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).fileName().toStdString();
}

}  // namespace korvane
