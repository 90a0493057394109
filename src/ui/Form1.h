#pragma once

#include "input/DesignInputControls.h"
#include "report/DocumentWriter.h"
#include "ui/Dialogs.h"

#include <QWidget>

#include <array>
#include <optional>
#include <string>

class QCheckBox;
class QLabel;
class QPushButton;

namespace korvane {

// The main window: every design input in five frames, and the five commands
// beneath them. It is the holder of the controls that readDesignInput and
// setDesignInputField work on.
class Form1 : public QWidget, public DesignInputControls {
public:
    // The report goes to `reportFile`; tests pass a path of their own. Empty:
    // by the report-folder rule, at each calculation.
    explicit Form1(Dialogs& dialogs, std::string reportFile = {}, QWidget* parent = nullptr);

    std::string text(DesignField field) const override;
    void setText(DesignField field, const std::string& text) override;
    bool selectItem(DesignField field, std::string_view item) override;
    int checkState() const override;
    void setCheckState(int state) override;

    // Enables the fibre inputs and their labels exactly when the box is checked.
    void syncSteelFibreInputs();

    // The five commands, as their buttons run them.
    void calculate();
    void save();
    void open();
    void showAbout();

    // Opens the data file at `path` as the open command does once its dialog
    // has answered: a file named on the command line comes in this way.
    void openFile(const std::string& path);

private:
    using FileDialog = std::optional<std::string> (Dialogs::*)(const FileDialogRequest&);
    std::optional<std::string> choosePath(FileDialog dialog, std::string_view title, std::string_view filter);
    void createControls();
    void loadStartupSelections();
    QWidget* input(DesignField field) const { return inputs_[static_cast<std::size_t>(field)]; }

    Dialogs& dialogs_;
    std::string reportFile_;
    std::string lastChosenPath_;  // shared by the save and open dialogs for the rest of the run
    std::string lastDataFile_;    // last opened or saved in this run: an installed copy's report goes beside it
    std::array<QWidget*, designFieldCount> inputs_{};
    std::array<QLabel*, designFieldCount> labels_{};
    QCheckBox* check1_ = nullptr;
};

}  // namespace korvane
