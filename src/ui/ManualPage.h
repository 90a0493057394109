#pragma once

class QWidget;

namespace korvane {

// 帮助 → 使用说明: the window's manual page, which the build turns from its
// scdoc source into HTML with mandoc, shown in a window of its own.
QWidget* createManualWindow(QWidget* parent);

}  // namespace korvane
