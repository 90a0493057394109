#pragma once

#include "pdf/FullReportFile.h"
#include "report/DocumentWriter.h"
#include "report/FullReport.h"
#include "ui/Dialogs.h"
#include "workbench/FullReportTexts.h"

#include <optional>
#include <string>
#include <variant>

namespace korvane {

// The complete report's cover is the engineer's, not the design's: kept per
// user between runs, for the reports of both editions. Remembered, it is
// dated today when it has no date.
CoverBlock rememberedCover();
void rememberCover(const CoverBlock& cover);

// The file the report goes to, asked for beside the design file and named
// after it, else in the documents folder; nullopt is a cancel.
std::optional<std::string> chooseFullReportPath(Dialogs& dialogs, const std::string& dataFile);

// The name the report's footer gives its file.
std::string footerNameOf(const std::string& path);

// 完整计算书…: whether the inputs compute (no cover is worth entering for
// inputs that do not), the cover, the file, then the report written as PDF
// or Word by its name. `request` is either edition's, whose fullReportSource
// and buildFullReport stand beside it.
template <class Request>
void runFullReportCommand(Dialogs& dialogs, const std::string& dataFile, Request request) {
    if (auto refused = fullReportSource(request); std::holds_alternative<Message>(refused)) {
        const Message& message = std::get<Message>(refused);
        dialogs.showMessage(message.text, message.title);
        return;
    }
    const std::optional<CoverBlock> cover = dialogs.editCover(rememberedCover());
    if (!cover) return;
    rememberCover(*cover);
    const std::optional<std::string> path = chooseFullReportPath(dialogs, dataFile);
    if (!path) return;
    request.cover = *cover;
    request.footerName = footerNameOf(*path);
    auto source = fullReportSource(request);
    if (const Message* refused = std::get_if<Message>(&source)) {
        dialogs.showMessage(refused->text, refused->title);
        return;
    }
    try {
        writeFullReport(*path, buildFullReport(std::get<0>(source)));
    } catch (const DocumentWriterError& error) {
        dialogs.showMessage(documentWriterErrorMessage(error), std::string(documentWriterErrorTitle));
        return;
    }
    dialogs.showMessage(fullReportWritten(*path), std::string(fullReportTitle));
}

}  // namespace korvane
