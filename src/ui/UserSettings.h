#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>

namespace korvane {

// The window's settings, in one INI file (Korvane/korvane.conf in the XDG
// configuration folder). QSettings opens the file itself, and would wait for ever on a FIFO
// or read a device without end: the file is looked at first, and one that is
// there but is not a regular file within the size cap is neither read nor
// replaced. The window then runs on its defaults, and remembers nothing
// until the user puts the file right.
class UserSettings {
public:
    static constexpr std::uintmax_t sizeLimit = std::uintmax_t{1} << 20;

    UserSettings();

    static QString filePath();
    // Korvane.conf beside it held the complete report's cover of earlier
    // versions, which now belongs to each design: it is removed at start-up,
    // unless the file system takes both names for the one file.
    static void removeObsoleteFile();
    // Absent (a fresh start), or a regular file within the cap.
    static bool usable(const QString& path);
    // Qt's file dialog reads and writes its own state (QtProject.conf in the
    // same folder) through QSettings: where the user's file is refused, Qt's
    // settings go to a scratch folder for the rest of the run.
    static void guardQtSettings();

    // The default when the file holds no value, or is refused.
    QVariant value(const QString& key) const;
    void setValue(const QString& key, const QVariant& value);

private:
    std::unique_ptr<QSettings> settings_;
};

}  // namespace korvane
