#pragma once

#include "pdf/FullReportFile.h"
#include "report/DocumentWriter.h"
#include "report/FullReport.h"
#include "ui/Dialogs.h"
#include "workbench/FullReportRequest.h"
#include "workbench/FullReportTexts.h"

#include <optional>
#include <string>
#include <utility>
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

// Writes the report as PDF or Word by the name of `path`; false when that
// failed (and said so).
bool saveFullReport(Dialogs& dialogs, const std::string& path, const FullReport& report);

// The request with the cover answered, once its inputs compute (no cover is
// worth entering for inputs that do not). `request` is either edition's, whose
// fullReportSource and buildFullReport stand beside it. nullopt when refused
// (and said so) or cancelled.
template <class Request>
std::optional<Request> askFullReportRequest(Dialogs& dialogs, Request request, CoverBlock& keptCover) {
    if (auto refused = fullReportSource(request); std::holds_alternative<Message>(refused)) {
        const Message& message = std::get<Message>(refused);
        dialogs.showMessage(message.text, message.title);
        return std::nullopt;
    }
    const std::optional<CoverBlock> cover = askCover(dialogs, keptCover);
    if (!cover) return std::nullopt;
    request.cover = *cover;
    return request;
}

// The report of `request`, its footer naming `footerName`; nullopt when
// refused (and said so).
template <class Request>
std::optional<FullReport> buildFullReportFor(Dialogs& dialogs, Request request, const std::string& footerName) {
    request.footerName = footerName;
    auto source = fullReportSource(request);
    if (const Message* refused = std::get_if<Message>(&source)) {
        dialogs.showMessage(refused->text, refused->title);
        return std::nullopt;
    }
    return buildFullReport(std::get<0>(source));
}

// 完整计算书…: the request with its cover, the file, then the report written
// as PDF or Word by its name. The path written; nullopt when refused, failed
// (and said so) or cancelled, the window then having nothing to add.
template <class Request>
std::optional<std::string> runFullReportCommand(Dialogs& dialogs, const std::string& dataFile, Request request,
                                                CoverBlock& keptCover) {
    const std::optional<Request> asked = askFullReportRequest(dialogs, std::move(request), keptCover);
    if (!asked) return std::nullopt;
    std::optional<std::string> path = chooseFullReportPath(dialogs, dataFile, fullReportBaseName(dataFile));
    if (!path) return std::nullopt;
    const std::optional<FullReport> report = buildFullReportFor(dialogs, *asked, footerNameOf(*path));
    if (!report) return std::nullopt;
    if (!saveFullReport(dialogs, *path, *report)) return std::nullopt;
    return path;
}

}  // namespace korvane
