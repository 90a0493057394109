#pragma once

#include "pdf/FullReportFile.h"
#include "report/DocumentWriter.h"
#include "report/FullReport.h"
#include "ui/Dialogs.h"
#include "workbench/FullReportRequest.h"
#include "workbench/FullReportTexts.h"

#include <optional>
#include <string>
#include <variant>

namespace korvane {

// The cover of the design's report, asked with `kept` (the design's own
// cover) and kept in it: dated today unless a date is typed, a date left as
// offered being the day of the next report. nullopt is a cancel.
std::optional<CoverBlock> askCover(Dialogs& dialogs, CoverBlock& kept);

// The file the report goes to: in the folder of the last complete report,
// else beside `besideFile` and named `baseName`, else in the documents
// folder. A name without a report's extension is a PDF; nullopt is a cancel.
std::optional<std::string> chooseFullReportPath(Dialogs& dialogs, const std::string& besideFile,
                                                const std::string& baseName);

// The name the report's footer gives its file.
std::string footerNameOf(const std::string& path);

// 完整计算书…: whether the inputs compute (no cover is worth entering for
// inputs that do not), the cover, the file, then the report written as PDF
// or Word by its name. `request` is either edition's, whose fullReportSource
// and buildFullReport stand beside it.
template <class Request>
void runFullReportCommand(Dialogs& dialogs, const std::string& dataFile, Request request, CoverBlock& keptCover) {
    if (auto refused = fullReportSource(request); std::holds_alternative<Message>(refused)) {
        const Message& message = std::get<Message>(refused);
        dialogs.showMessage(message.text, message.title);
        return;
    }
    const std::optional<CoverBlock> cover = askCover(dialogs, keptCover);
    if (!cover) return;
    const std::optional<std::string> path = chooseFullReportPath(dialogs, dataFile, fullReportBaseName(dataFile));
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
