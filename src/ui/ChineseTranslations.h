#pragma once

class QCoreApplication;

namespace korvane {

// Loads Qt's own Simplified Chinese texts (Debian's qt6-translations-l10n)
// into `app`, whatever the system locale, and makes zh_CN Qt's default
// locale, so that message-box buttons and file-dialog labels are Chinese.
// False when the translation file is missing: Qt's English texts remain.
bool installChineseTranslations(QCoreApplication& app);

}  // namespace korvane
