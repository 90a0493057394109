#pragma once

#include <QPushButton>

namespace korvane {

// A push button that Enter activates when it has the focus, as Space does, the
// way a desktop button behaves outside a dialog with a default button.
class CommandButton : public QPushButton {
public:
    explicit CommandButton(const QString& caption, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace korvane
