#pragma once

#include "datafile/VehicleLibrary.h"
#include "ui/Dialogs.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace korvane {

// 按车型添加: the library as a list that typing filters, models confirmed by
// two or more sources marked, and the vehicles per day.
class VehiclePicker : public QDialog {
public:
    explicit VehiclePicker(const VehicleLibrary& library, QWidget* parent = nullptr);

    // The selected model and the count as typed.
    VehicleChoice choice() const;

private:
    void filter();
    void updateAccept();

    QLineEdit* filter_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QLineEdit* count_ = nullptr;
    QPushButton* accept_ = nullptr;
};

}  // namespace korvane
