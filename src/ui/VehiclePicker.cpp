#include "ui/VehiclePicker.h"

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

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

enum Column { name, status, groups, sources };

constexpr int nameRole = Qt::UserRole;

}  // namespace

VehiclePicker::VehiclePicker(const VehicleLibrary& library, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("vehiclePicker"));
    setWindowTitle(QStringLiteral("按车型添加"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(QStringLiteral("输入车型名称的一部分即可筛选。✔ 多源印证：两个及以上独立资料给出相同的轴载。"
                                  "后轴间距资料未给出的车型，添加时再选择轴组。"),
                   this));
    filter_ = new QLineEdit(this);
    filter_->setObjectName(QStringLiteral("vehicleFilter"));
    filter_->setPlaceholderText(QStringLiteral("筛选车型，如 解放、CA10"));
    filter_->setClearButtonEnabled(true);
    layout->addWidget(filter_);

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("vehicleList"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setHeaderLabels({QStringLiteral("车型"), QStringLiteral("资料"), QStringLiteral("轴组（轴型 轴载 kN）"),
                            QStringLiteral("来源")});
    for (const VehicleModel& model : library.models()) {
        const bool confirmed = model.status == vehicleConfirmed;
        auto* item = new QTreeWidgetItem(list_);
        item->setText(name, qs(model.name));
        item->setData(name, nameRole, qs(model.name));
        item->setText(status, (confirmed ? QStringLiteral("✔ ") : QString()) + qs(model.status));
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
    form->addRow(QStringLiteral("辆/日："), count_);
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    accept_ = buttons->addButton(QStringLiteral("添加"), QDialogButtonBox::AcceptRole);
    accept_->setObjectName(QStringLiteral("addVehicle"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(filter_, &QLineEdit::textChanged, this, [this] { filter(); });
    // Enter in the filter takes the model shown first and moves on to the count.
    connect(filter_, &QLineEdit::returnPressed, count_, [this] { count_->setFocus(); });
    connect(list_, &QTreeWidget::itemDoubleClicked, count_, [this] { count_->setFocus(); });
    connect(list_, &QTreeWidget::currentItemChanged, this, [this] { updateAccept(); });
    connect(count_, &QLineEdit::textChanged, this, [this] { updateAccept(); });
    filter_->setFocus();
    resize(760, 480);
    updateAccept();
}

VehicleChoice VehiclePicker::choice() const {
    const QTreeWidgetItem* item = list_->currentItem();
    return {item ? item->data(name, nameRole).toString().toStdString() : std::string(),
            count_->text().trimmed().toStdString()};
}

void VehiclePicker::filter() {
    const QString wanted = filter_->text().trimmed();
    QTreeWidgetItem* first = nullptr;
    for (int i = 0; i < list_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list_->topLevelItem(i);
        const bool shown = item->text(name).contains(wanted, Qt::CaseInsensitive);
        item->setHidden(!shown);
        if (shown && !first) first = item;
    }
    QTreeWidgetItem* current = list_->currentItem();
    if (!current || current->isHidden()) list_->setCurrentItem(first);
    updateAccept();
}

void VehiclePicker::updateAccept() {
    const QTreeWidgetItem* item = list_->currentItem();
    accept_->setEnabled(item && !item->isHidden() && !count_->text().trimmed().isEmpty());
}

std::string rearAxleSpacingQuestion(const VehicleModel& model) {
    return "车型“" + model.name + "”" + unspacedRearAxlesText(*model.unspaced) +
           "，资料未给出后轴的间距。\n\n小于 3 m：" + vehicleGroupsText(vehicleGroups(model, RearAxleSpacing::close)) +
           "\n3 m 及以上：" + vehicleGroupsText(vehicleGroups(model, RearAxleSpacing::apart)) +
           "\n\n添加后可在表中修改。";
}

}  // namespace korvane
