#pragma once

#include <QString>

#include <string_view>

class QWidget;

namespace korvane {

// The program's manual page, written in scdoc for man(1), as rich text for
// the window: sections, paragraphs, forced line breaks, indented option
// texts, bold and underlined words. Hand-written: the page uses only this
// much of scdoc, and the window should not need scdoc or groff at run time.
QString manualPageHtml(std::string_view scdoc);

// 帮助 → 使用说明: the window's own manual page, shown in a window of its own.
QWidget* createManualWindow(QWidget* parent);

}  // namespace korvane
