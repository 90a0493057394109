/*
 * Remembers in the user settings the folder last used for each kind of file, and builds from it
 * the path a dialog opens on.
 */
#include "ui/FileFolders.h"

#include "ui/UserSettings.h"

#include <QDir>
#include <QFileInfo>

namespace korvane {
namespace {

QString settingKey(FileKind kind) {
    // Indexed by the enum's value, so the order must match FileKind: designTable is 2 and gives
    // lastFolders/designTable.
    constexpr const char* names[] = {"design", "fullReport", "designTable", "designChart", "survey"};
    return QStringLiteral("lastFolders/") + QString::fromLatin1(names[static_cast<int>(kind)]);
}

}  // namespace

std::string lastFolder(FileKind kind) {
    const QString folder = UserSettings().value(settingKey(kind)).toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder.toStdString() : std::string();
}

void rememberFolder(FileKind kind, const std::string& chosenPath) {
    // absolutePath drops the file name: /a/b.csv is stored as /a.
    UserSettings().setValue(settingKey(kind), QFileInfo(QString::fromStdString(chosenPath)).absolutePath());
}

std::string startPath(FileKind kind, std::string_view name, const std::string& fallback) {
    const std::string folder = lastFolder(kind);
    if (folder.empty()) return fallback;
    if (name.empty()) return folder + '/';
    return QDir(QString::fromStdString(folder))
        .filePath(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())))
        .toStdString();
}

}  // namespace korvane
