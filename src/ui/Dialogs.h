#pragma once

#include "datafile/VehicleLibrary.h"
#include "report/FullReport.h"
#include "text/MessageSink.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace korvane {

// A modal file dialog as the commands ask for it. The filter is written as
// "description|pattern".
struct FileDialogRequest {
    std::string title;
    std::string filter;
    std::string startPath;  // the path the dialog opens on; empty the first time
};

// A model picked for the survey and how many of it pass a day, as typed.
struct VehicleChoice {
    std::string model;
    std::string dailyCount;
};

// What the print dialog chose: a printer of the desktop's printing system, or
// a file to print to; the copies; the pages, first and last from 1 (none: all).
struct PrintChoice {
    std::string printer;
    std::string file;
    int copies = 1;
    std::optional<std::pair<int, int>> pages;
};

// A PDF to print as it is: its bytes and the file that holds them, the name
// the print queue shows, and the choice of the print dialog.
struct PrintJob {
    std::string_view pdf;
    std::string pdfFile;
    std::string title;
    PrintChoice choice;
};

// The answer to inputs changed since the last open or save: 保存, 不保存, 取消.
enum class UnsavedChanges { save, discard, cancel };

// Every dialog the window shows, so that window tests can answer them from a
// script. A path of nullopt is a cancel.
class Dialogs : public MessageSink {
public:
    // No question before an existing file is replaced and no default extension:
    // chooseSaveDestination adds both.
    virtual std::optional<std::string> savePath(const FileDialogRequest& request) = 0;
    virtual UnsavedChanges askSaveChanges(const std::string& text, const std::string& title) = 0;
    // A message with 打开 beside 确定, as 计算完毕 offers the report; true when
    // the user chose 打开.
    virtual bool offerToOpen(const std::string& text, const std::string& title) = 0;
    // Whether an existing file may be replaced.
    virtual bool confirmReplace(const std::string& text, const std::string& title) = 0;
    // The named file need not exist: a wrong name fails when it is read.
    virtual std::optional<std::string> openPath(const FileDialogRequest& request) = 0;
    // Hands a file (a path) or a URL (with its scheme) to the desktop's default
    // application; false when the desktop could not start one.
    virtual bool openExternally(const std::string& target) = 0;
    // A model of `library` and its 辆/日; nullopt is a cancel.
    virtual std::optional<VehicleChoice> chooseVehicle(const VehicleLibrary& library) = 0;
    // Whether the model's rear axles, whose spacing the sources do not state,
    // stand close together or far apart; nullopt is a cancel.
    virtual std::optional<RearAxleSpacing> chooseRearAxleSpacing(const VehicleModel& model) = 0;
    // The complete report's cover block, starting from `initial`; nullopt
    // is a cancel.
    virtual std::optional<CoverBlock> editCover(const CoverBlock& initial) = 0;
    // The print dialog for a document of `pageCount` pages; nullopt is a cancel.
    virtual std::optional<PrintChoice> choosePrint(int pageCount) = 0;
    // Hands the job to the printing system; the reason when it was refused.
    virtual std::optional<std::string> sendToPrinter(const PrintJob& job) = 0;
};

}  // namespace korvane
