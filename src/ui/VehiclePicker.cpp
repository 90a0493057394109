/*
 * Builds the dialog that picks a vehicle model and a daily count. The constructor fills the list
 * once from the library; typing in the filter then hides and shows rows rather than rebuilding
 * them, so the list's current row is the selection throughout. Changes of row, filter or count end
 * in updateAccept(), which decides whether the add button can be pressed. The caller reads the
 * outcome with choice(), which still works after the dialog has closed because the widgets live as
 * long as it does.
 */
#include "ui/VehiclePicker.h"

#include "ui/QtText.h"
#include "workbench/VehicleFilter.h"
#include "workbench/VehiclePickerTexts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace korvane {
namespace {

// Column numbers of the list. The captions come from vehiclePickerColumns in its own order, so the
// two orders have to agree.
enum Column { name, status, groups, sources };

// The model's name is kept under this role beside the displayed text. filter() and choice() read
// it from here, so the text of the cell can change without affecting either.
constexpr int nameRole = Qt::UserRole;

}  // namespace

VehiclePicker::VehiclePicker(const VehicleLibrary& library, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("vehiclePicker"));
    setWindowTitle(qs(vehiclePickerTitle));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(qs(vehiclePickerHint), this));
    filter_ = new QLineEdit(this);
    filter_->setObjectName(QStringLiteral("vehicleFilter"));
    filter_->setPlaceholderText(qs(vehicleFilterPlaceholder));
    filter_->setClearButtonEnabled(true);
    layout->addWidget(filter_);

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("vehicleList"));
    list_->setRootIsDecorated(false);
    // Spares the view from measuring every row, which holds as long as no row is taller than the
    // others.
    list_->setUniformRowHeights(true);
    QStringList headers;
    for (std::string_view caption : vehiclePickerColumns) headers << qs(caption);
    list_->setHeaderLabels(headers);
    for (const VehicleModel& model : library.models()) {
        const bool confirmed = model.status == vehicleConfirmed;
        auto* item = new QTreeWidgetItem(list_);
        item->setText(name, qs(model.name));
        item->setData(name, nameRole, qs(model.name));
        item->setText(status, (confirmed ? qs(vehicleConfirmedMark) : QString()) + qs(model.status));
        item->setText(groups, qs(vehicleGroupsCell(model)));
        item->setText(sources, qs(model.sources));
        if (confirmed) {
            QFont bold = item->font(status);
            bold.setBold(true);
            item->setFont(status, bold);
        }
    }
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list_->header()->setStretchLastSection(true);
    layout->addWidget(list_, 1);

    auto* form = new QFormLayout;
    count_ = new QLineEdit(this);
    count_->setObjectName(QStringLiteral("vehicleCount"));
    form->addRow(qs(vehicleCountCaption), count_);
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    accept_ = buttons->addButton(qs(addVehicleCaption), QDialogButtonBox::AcceptRole);
    accept_->setObjectName(QStringLiteral("addVehicle"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(filter_, &QLineEdit::textChanged, this, [this] { filter(); });
    // Enter in the filter takes the model shown first and moves on to the count.
    connect(filter_, &QLineEdit::returnPressed, count_, [this] { count_->setFocus(); });
    // A double click selects the model but does not accept the dialog, since a count is still
    // needed.
    connect(list_, &QTreeWidget::itemDoubleClicked, count_, [this] { count_->setFocus(); });
    connect(list_, &QTreeWidget::currentItemChanged, this, [this] { updateAccept(); });
    connect(count_, &QLineEdit::textChanged, this, [this] { updateAccept(); });
    filter_->setFocus();
    resize(760, 480);
    // The count is empty at this point, so the add button starts out disabled.
    updateAccept();
}

// With no current row the model name is empty. The count is trimmed but not checked to be a
// number; it goes back as text.
VehicleChoice VehiclePicker::choice() const {
    const QTreeWidgetItem* item = list_->currentItem();
    return {item ? item->data(name, nameRole).toString().toStdString() : std::string(),
            count_->text().trimmed().toStdString()};
}

// A selected row that still matches stays selected while the user types. If it has been hidden, or
// nothing was selected, the first match in list order takes over.
void VehiclePicker::filter() {
    const std::string wanted = filter_->text().toStdString();
    QTreeWidgetItem* first = nullptr;
    for (int i = 0; i < list_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list_->topLevelItem(i);
        const bool shown = vehicleListed(item->data(name, nameRole).toString().toStdString(), wanted);
        item->setHidden(!shown);
        if (shown && !first) first = item;
    }
    QTreeWidgetItem* current = list_->currentItem();
    // When nothing matches, first is still null here. updateAccept() refuses a missing row as well
    // as a hidden one, so the add button is disabled in either case.
    if (!current || current->isHidden()) list_->setCurrentItem(first);
    updateAccept();
}

void VehiclePicker::updateAccept() {
    const QTreeWidgetItem* item = list_->currentItem();
    accept_->setEnabled(item && !item->isHidden() && !count_->text().trimmed().isEmpty());
}

}  // namespace korvane
