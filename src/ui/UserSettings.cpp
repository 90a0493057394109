/*
 * Keeps the window's settings in an INI file that is examined before QSettings may open it. One
 * test of type and size decides both whether a UserSettings object gets a store at all and whether
 * Qt's own settings are sent elsewhere. An object without a store answers reads with an empty
 * QVariant and drops writes.
 */
#include "ui/UserSettings.h"

#include <QStandardPaths>
#include <QTemporaryDir>

#include <filesystem>
#include <system_error>

namespace korvane {

// No file yet is a fresh start, which the first value saved creates.
bool UserSettings::usable(const QString& path) {
    std::error_code error;
    const std::filesystem::path file(path.toStdString());
    // status() follows symbolic links, so a link to a regular file passes. A failed query gives a
    // type that is neither not_found nor regular, and is refused below.
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (status.type() == std::filesystem::file_type::not_found) return true;
    if (status.type() != std::filesystem::file_type::regular) return false;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    return !error && size <= sizeLimit;
}

void UserSettings::guardQtSettings() {
    const QString qtSettings =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/QtProject.conf");
    if (usable(qtSettings)) return;
    // Static, so that the folder lasts until the program ends. setPath() does not reach QSettings
    // objects that already exist, so this has to run before Qt opens its own.
    static QTemporaryDir standIn;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, standIn.path());
}

namespace {

QString settingsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Korvane/");
}

}  // namespace

QString UserSettings::filePath() { return settingsFolder() + QStringLiteral("korvane.conf"); }

void UserSettings::removeObsoleteFile() {
    const std::filesystem::path obsolete((settingsFolder() + QStringLiteral("Korvane.conf")).toStdString());
    std::error_code error;
    // symlink_status() does not follow links, so a link under the old name is left alone, as is a
    // missing file.
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(obsolete, error))) return;
    // Where korvane.conf is missing, the two cannot be one file.
    if (std::filesystem::equivalent(obsolete, filePath().toStdString(), error)) return;
    std::filesystem::remove(obsolete, error);
}

UserSettings::UserSettings() {
    const QString path = filePath();
    if (usable(path)) settings_ = std::make_unique<QSettings>(path, QSettings::IniFormat);
}

QVariant UserSettings::value(const QString& key) const { return settings_ ? settings_->value(key) : QVariant(); }

void UserSettings::setValue(const QString& key, const QVariant& value) {
    if (settings_) settings_->setValue(key, value);
}

}  // namespace korvane
