#pragma once

#include "ui/ResultsLayout.h"
#include "workbench/CheckView.h"

#include <QWidget>

#include <vector>

class QLabel;

namespace korvane {

// 当前输入的校核: the key values of the check, its verdict and margin, why
// the inputs do not compute, and the plausibility warnings, as the
// workbench's view of the check gives them.
class CheckPanel : public QWidget {
public:
    CheckPanel(ResultsLayout layout, QWidget* parent = nullptr);

    void showCheck(const CheckView& view);

private:
    std::vector<QLabel*> values_;  // the key values, the first lines of checkLines()
    QLabel* verdict_ = nullptr;
    QLabel* margin_ = nullptr;
    QLabel* calculationError_ = nullptr;
    QLabel* warnings_ = nullptr;
};

}  // namespace korvane
