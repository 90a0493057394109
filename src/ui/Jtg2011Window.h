#pragma once

#include "jtg2011/DesignInput.h"
#include "ui/Dialogs.h"
#include "workbench/DesignView.h"
#include "workbench/Jtg2011DesignView.h"

#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;

namespace korvane {

class ChartWidget;

// JTG D40-2011 验算: a window of its own beside the 2002 form. Its form holds
// the 2011 inputs in groups, each coefficient with the table to read it from
// in its tip; beside it the live check and the thickness design follow every
// keystroke. It writes nothing to disk.
class Jtg2011Window : public QWidget {
public:
    explicit Jtg2011Window(Dialogs& dialogs, QWidget* parent = nullptr);

    // The inputs as typed, under the checker's keys.
    jtg2011::DesignInput input() const;
    void setInput(const jtg2011::DesignInput& input);
    // An input's editor by its key: a QLineEdit or, for a choice, a QComboBox.
    QWidget* editor(std::string_view key) const;

    // The design as shown, and its range as typed, for the complete report.
    const jtg2011::DesignView& designView() const { return view_; }
    DesignRangeTexts range() const;
    void setRange(const DesignRangeTexts& range);
    // 保存到项目…: shown once a project takes the window's design.
    void setSaveToProject(std::function<void()> save);
    void saveToProject();
    // Sets the slab thickness to the row selected, else to the thinnest adequate one.
    void adoptThickness();
    // 完整计算书…: the report by the 2011 method of the inputs and the design as they stand.
    void writeFullReport();

private:
    void createForm(QWidget* area);
    QWidget* createCheck();
    QWidget* createDesign();
    void refresh();
    void showForm(const jtg2011::DesignInput& input);
    void showCheck(const jtg2011::DesignInput& input);
    void showDesign(const jtg2011::DesignInput& input);
    std::string selectedThickness() const;
    void updateAdoption();

    Dialogs& dialogs_;
    std::map<std::string, QWidget*, std::less<>> editors_;
    std::map<std::string, QLabel*, std::less<>> labels_;
    bool filling_ = false;  // while setInput fills the editors, the views follow once
    CoverBlock cover_;      // the complete report's cover of the design in the window

    std::map<std::string, QLabel*, std::less<>> values_;
    std::vector<std::array<QWidget*, 3>> valueRows_;  // caption, value, unit: one per result field
    QLabel* verdict_ = nullptr;
    QLabel* limitStates_ = nullptr;
    QLabel* traffic_ = nullptr;
    QLabel* error_ = nullptr;
    QLabel* warnings_ = nullptr;

    QLineEdit* from_ = nullptr;
    QLineEdit* to_ = nullptr;
    QLineEdit* step_ = nullptr;
    QLabel* designError_ = nullptr;
    QLabel* designSummary_ = nullptr;
    QTableWidget* table_ = nullptr;
    ChartWidget* chart_ = nullptr;
    QPushButton* adopt_ = nullptr;
    QPushButton* saveToProject_ = nullptr;
    std::function<void()> save_;
    jtg2011::DesignView view_;
};

// The 2011 window of `owner`: made beside it on first use, and closed with it.
Jtg2011Window& jtg2011WindowOf(QWidget* owner, Dialogs& dialogs);

// Adds 设计 → JTG D40-2011 验算… to `menu`: it shows the window `window` gives.
QAction* addJtg2011Command(QMenu* menu, QWidget* owner, Dialogs& dialogs, std::function<Jtg2011Window&()> window);

}  // namespace korvane
