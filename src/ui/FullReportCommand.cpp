/*
 * Carries out the dialog and file steps that the report command templates share whatever their
 * request type: cover, destination, footer name, writing. A cancel travels back as nullopt and a
 * failed write as false, so that the caller stops there. The cover handed in by reference is the
 * state that outlasts a command.
 */
#include "ui/FullReportCommand.h"

#include "desktop/ReportFolder.h"
#include "ui/FileFolders.h"
#include "ui/QtText.h"
#include "ui/SaveDestination.h"
#include "workbench/FullReportRequest.h"

#include <QDir>
#include <QFileInfo>

namespace korvane {
namespace {

constexpr std::string_view fullReportFilter = "PDF 或 Word 文档 (*.pdf *.doc *.rtf)|*.pdf *.doc *.rtf";

}  // namespace

std::optional<CoverBlock> askCover(Dialogs& dialogs, CoverBlock& kept) {
    const CoverBlock shown = coverWithDefaultDate(kept, localToday());
    std::optional<CoverBlock> cover = dialogs.editCover(shown);
    if (!cover) return std::nullopt;
    // A date left as offered is the day of the next report, not this one.
    if (kept.date.empty() && cover->date == shown.date) cover->date.clear();
    kept = *cover;
    // `kept` may hold an empty date by now, so the default is filled in again for the returned
    // cover. Past midnight in the dialog, an untouched date becomes the new day.
    return coverWithDefaultDate(kept, localToday());
}

std::optional<std::string> chooseFullReportPath(Dialogs& dialogs, const std::string& besideFile,
                                                const std::string& baseName) {
    const std::string name = baseName + ".pdf";
    std::string fallback = name;
    if (!besideFile.empty()) {
        fallback = QFileInfo(QString::fromStdString(besideFile)).dir().filePath(qs(name)).toStdString();
    } else if (const std::string documents = userDocumentsFolder(); !documents.empty()) {
        // The documents folder by the checker's rule, never one under the root.
        fallback = QDir(QString::fromStdString(documents)).filePath(qs(name)).toStdString();
    }
    std::optional<std::string> path = chooseSaveDestination(
        dialogs,
        {std::string(fullReportTitle), std::string(fullReportFilter), startPath(FileKind::fullReport, name, fallback)});
    if (!path) return std::nullopt;
    // Added before the path is returned, since the writer picks its format from the name. An
    // ending that is no report's stays: "a.txt" becomes "a.txt.pdf".
    if (!fullReportFormat(*path)) *path += ".pdf";
    rememberFolder(FileKind::fullReport, *path);
    return path;
}

std::string footerNameOf(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).fileName().toStdString();
}

// Only a DocumentWriterError becomes a message here; other exceptions pass on to the caller.
bool saveFullReport(Dialogs& dialogs, const std::string& path, const FullReport& report) {
    try {
        writeFullReport(path, report);
    } catch (const DocumentWriterError& error) {
        dialogs.showMessage(documentWriterErrorMessage(error), std::string(documentWriterErrorTitle));
        return false;
    }
    return true;
}

}  // namespace korvane
