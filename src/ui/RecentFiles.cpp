/*
 * Keeps the list of recent paths in the user settings, reading it afresh for each call and writing
 * it back whole after each change.
 */
#include "ui/RecentFiles.h"

#include "ui/UserSettings.h"

#include <QStringList>

namespace korvane {
namespace {

constexpr auto key = "recentFiles";

QStringList stored() { return UserSettings().value(key).toStringList(); }

void store(const QStringList& paths) { UserSettings().setValue(key, paths); }

}  // namespace

std::vector<std::string> RecentFiles::list() const {
    std::vector<std::string> paths;
    for (const QString& path : stored()) paths.push_back(path.toStdString());
    // The stored list may be longer than the capacity; only its newest entries are returned.
    if (paths.size() > capacity) paths.resize(capacity);
    return paths;
}

void RecentFiles::add(const std::string& path) {
    QStringList paths = stored();
    // Removing first keeps a path unique: adding B to A, B, C gives B, A, C. Paths match by exact
    // text.
    paths.removeAll(QString::fromStdString(path));
    paths.prepend(QString::fromStdString(path));
    while (paths.size() > static_cast<qsizetype>(capacity)) paths.removeLast();
    store(paths);
}

void RecentFiles::remove(const std::string& path) {
    QStringList paths = stored();
    paths.removeAll(QString::fromStdString(path));
    store(paths);
}

}  // namespace korvane
