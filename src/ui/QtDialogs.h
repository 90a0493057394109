#pragma once

#include "ui/Dialogs.h"

#include <QString>

class QWidget;

namespace korvane {

// The dialogs of the running program: Qt's message box, file and print dialogs.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    void showMessage(const std::string& text, const std::string& title) override;
    std::optional<std::string> savePath(const FileDialogRequest& request) override;
    std::optional<std::string> openPath(const FileDialogRequest& request) override;
    UnsavedChanges askSaveChanges(const std::string& text, const std::string& title) override;
    bool confirmReplace(const std::string& text, const std::string& title) override;
    bool offerToOpen(const std::string& text, const std::string& title) override;
    bool openExternally(const std::string& target) override;
    std::optional<VehicleChoice> chooseVehicle(const VehicleLibrary& library) override;
    std::optional<RearAxleSpacing> chooseRearAxleSpacing(const VehicleModel& model) override;
    std::optional<CoverBlock> editCover(const CoverBlock& initial) override;
    std::optional<PrintChoice> choosePrint(int pageCount) override;
    // Through CUPS's lp, which takes a PDF as it is; a file chosen in the
    // print dialog gets the PDF's bytes.
    std::optional<std::string> sendToPrinter(const PrintJob& job) override;

private:
    QWidget* owner() const;

    QWidget* parent_;
};

// A carriage return, alone or before a line feed, becomes a line break.
QString messageBoxText(const std::string& text);
// "路面厚度计算(*.hd1)|*.hd1" becomes Qt's "路面厚度计算(*.hd1)"; a description
// that does not name its pattern gets it appended in parentheses.
QString qtFileFilter(const std::string& filter);

}  // namespace korvane
